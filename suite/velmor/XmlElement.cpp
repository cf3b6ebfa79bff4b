/*
 * Answers questions about one node with XPath queries through pugixml. Each element found carries
 * the shared document pointer along with its node, so it stays valid after the XmlDocument is gone
 * or has loaded another file.
 */
#include "suite/velmor/XmlElement.h"

#include "suite/velmor/XmlWezel.h"

namespace velmor {

namespace {

// "/a/b" asked of an element means its children: the path without the leading slashes.
std::string sciezkaWzgledna(std::string_view sciezka) {
    while (!sciezka.empty() && sciezka.front() == '/') sciezka.remove_prefix(1);
    return std::string(sciezka);
}

pugi::xpath_node_set wybierz(const pugi::xml_node& wezel, std::string_view sciezka) {
    const std::string s = sciezkaWzgledna(sciezka);
    // pugixml throws on an empty or malformed path; a null node, an empty path and a bad one all
    // end as an empty set here.
    if (!wezel || s.empty()) return {};
    try {
        return wezel.select_nodes(s.c_str());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

}  // namespace

XmlElement::XmlElement() = default;
XmlElement::XmlElement(std::shared_ptr<const XmlWezel> wezel) : wezel_(std::move(wezel)) {}

XmlElement XmlElement::selectSingleNode(std::string_view sciezka) const {
    if (!wezel_) return {};
    for (const pugi::xpath_node& n : wybierz(wezel_->wezel, sciezka)) {
        // XPath can also match attributes or text; "@id", for example, yields no element and is
        // passed over.
        if (n.node().type() == pugi::node_element)
            return XmlElement(std::make_shared<const XmlWezel>(XmlWezel{wezel_->dokument, n.node()}));
    }
    return {};
}

std::vector<XmlElement> XmlElement::select(std::string_view sciezka) const {
    std::vector<XmlElement> wynik;
    if (!wezel_) return wynik;
    for (const pugi::xpath_node& n : wybierz(wezel_->wezel, sciezka)) {
        if (n.node().type() == pugi::node_element)
            wynik.push_back(XmlElement(std::make_shared<const XmlWezel>(XmlWezel{wezel_->dokument, n.node()})));
    }
    return wynik;
}

std::string XmlElement::getatribute(std::string_view nazwa) const {
    if (!wezel_) return "";
    // For a missing attribute pugixml gives an empty string, not null.
    return wezel_->wezel.attribute(std::string(nazwa).c_str()).value();
}

std::string XmlElement::nazwa() const {
    return wezel_ && wezel_->wezel.type() == pugi::node_element ? wezel_->wezel.name() : "";
}

// A document node counts as present, even when nothing was loaded into it.
bool XmlElement::pusty() const { return !wezel_ || !wezel_->wezel; }

}  // namespace velmor
