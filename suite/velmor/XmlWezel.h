#pragma once
// The node of an XmlElement and the document it lives in, kept alive by every element taken from it.
// For Velmor's own sources: pugixml stays out of the public headers.
#include <memory>
#include <pugixml.hpp>

namespace velmor {

struct XmlWezel {
    std::shared_ptr<const void> dokument;
    pugi::xml_node wezel;
};

}  // namespace velmor
