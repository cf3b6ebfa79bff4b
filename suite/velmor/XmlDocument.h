#pragma once
// An XML document read from a file (UTF-8). A missing or broken file leaves an empty document: every
// later question gets an empty answer, never an error.
#include <filesystem>
#include <memory>

#include "suite/velmor/XmlElement.h"

namespace velmor {

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();

    // True when the file was read; otherwise the document is empty.
    bool load(const std::filesystem::path& plik);
    // The document: its selectSingleNode("/kst") gives the root element kst.
    XmlElement getRootElement() const;

private:
    struct Dokument;
    std::shared_ptr<Dokument> dokument_;
};

}  // namespace velmor
