/*
 * Loads each file into a new document and swaps it in, so elements taken earlier keep the old one
 * alive.
 */
#include "suite/velmor/XmlDocument.h"

#include <pugixml.hpp>

#include "suite/velmor/XmlWezel.h"

namespace velmor {

struct XmlDocument::Dokument {
    pugi::xml_document xml;
};

XmlDocument::XmlDocument() : dokument_(std::make_shared<Dokument>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::load(const std::filesystem::path& plik) {
    auto nowy = std::make_shared<Dokument>();
    const bool wczytany = static_cast<bool>(nowy->xml.load_file(plik.c_str()));
    // A failed parse can leave part of the tree behind, so an empty document takes its place.
    if (!wczytany) nowy = std::make_shared<Dokument>();
    dokument_ = std::move(nowy);
    return wczytany;
}

XmlElement XmlDocument::getRootElement() const {
    return XmlElement(std::make_shared<const XmlWezel>(XmlWezel{dokument_, dokument_->xml}));
}

}  // namespace velmor
