#pragma once
// An element of an XmlDocument, or the document itself (what getRootElement gives). An empty element
// answers every question with nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

struct XmlWezel;

class XmlElement {
public:
    XmlElement();

    // "/name" (or a longer path of names): the first matching child element; an empty element when
    // there is none.
    XmlElement selectSingleNode(std::string_view sciezka) const;
    // "/name": every child element of that name, in document order; none is an empty list.
    std::vector<XmlElement> select(std::string_view sciezka) const;
    // The attribute's text; "" when the element has no such attribute.
    std::string getatribute(std::string_view nazwa) const;
    std::string nazwa() const;  // "" for the document and for an empty element
    bool pusty() const;

private:
    friend class XmlDocument;
    explicit XmlElement(std::shared_ptr<const XmlWezel> wezel);
    std::shared_ptr<const XmlWezel> wezel_;
};

}  // namespace velmor
