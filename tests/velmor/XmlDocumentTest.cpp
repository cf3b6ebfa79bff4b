/*
 * Checks loading an XML file into velmor::XmlDocument and walking its elements with select() and
 * selectSingleNode(). Each test writes its text to a temporary file, loads it and reads attributes
 * from the elements found. A failed load leaves an empty document on which the same calls still
 * work and give empty results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "suite/velmor/XmlDocument.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

// The fixture shares its name with the class under test, so the tests have to write
// velmor::XmlDocument in full.
class XmlDocument : public ::testing::Test {
protected:
    std::filesystem::path zapisz(const std::string& tresc) {
        const auto plik = katalog / "kst.xml";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load() reads it. The name is fixed: a second call overwrites the first file.
        std::ofstream(plik) << tresc;
        return plik;
    }
    static std::vector<std::string> atrybuty(const std::vector<velmor::XmlElement>& elementy, const char* nazwa) {
        std::vector<std::string> wynik;
        for (const auto& e : elementy) wynik.push_back(e.getatribute(nazwa));
        return wynik;
    }

    testy::TymczasowyKatalog katalog;
};

TEST_F(XmlDocument, ElementyDzieciWKolejnosciDokumentu) {
    velmor::XmlDocument dokument;
    ASSERT_TRUE(dokument.load(zapisz(R"(<?xml version="1.0" encoding="UTF-8"?>
<kst>
  <grupa symbol="0" nazwa="Grunty">
    <podgrupa symbol="01" nazwa="Grunty orne"/>
    <inny/>
    <podgrupa symbol="02" nazwa="Sady"><wyszczegolnienie symbol="020"/></podgrupa>
  </grupa>
  <grupa symbol="1" nazwa="Budynki i lokale"/>
</kst>)")));
    // getRootElement() stands one level above the top element, so "/kst" is still to be selected.
    // Further paths start from the element they are called on and match its direct children.
    const velmor::XmlElement kst = dokument.getRootElement().selectSingleNode("/kst");
    EXPECT_EQ(kst.nazwa(), "kst");
    const auto grupy = kst.select("/grupa");
    EXPECT_EQ(atrybuty(grupy, "nazwa"), (std::vector<std::string>{"Grunty", "Budynki i lokale"}));
    EXPECT_EQ(atrybuty(grupy[0].select("/podgrupa"), "symbol"), (std::vector<std::string>{"01", "02"}));
    EXPECT_TRUE(grupy[1].select("/podgrupa").empty());
    EXPECT_EQ(grupy[0].select("/podgrupa")[1].select("/wyszczegolnienie").size(), 1u);
    EXPECT_EQ(grupy[0].getatribute("stawka"), "");
}

TEST_F(XmlDocument, BrakujacyLubUszkodzonyPlikDajePustyDokument) {
    // The first path does not exist and the second file never closes its grupa element; both must
    // fail alike.
    for (const auto& plik : {katalog / "brak.xml", zapisz("<kst><grupa symbol=\"0\"></kst>")}) {
        velmor::XmlDocument dokument;
        EXPECT_FALSE(dokument.load(plik));
        const velmor::XmlElement kst = dokument.getRootElement().selectSingleNode("/kst");
        EXPECT_TRUE(kst.pusty());
        EXPECT_TRUE(kst.select("/grupa").empty());
        EXPECT_EQ(kst.getatribute("symbol"), "");
        EXPECT_TRUE(kst.selectSingleNode("/grupa").select("/podgrupa").empty());
    }
}

TEST_F(XmlDocument, ElementyZostajaPoNieudanymPonownymWczytaniu) {
    velmor::XmlDocument dokument;
    ASSERT_TRUE(dokument.load(zapisz("<kst><grupa symbol=\"7\"/></kst>")));
    // These elements must keep their data by themselves, because the failed load below empties the
    // document they came from.
    const auto grupy = dokument.getRootElement().selectSingleNode("/kst").select("/grupa");
    EXPECT_FALSE(dokument.load(katalog / "brak.xml"));
    EXPECT_EQ(grupy.at(0).getatribute("symbol"), "7");
    EXPECT_TRUE(dokument.getRootElement().select("/kst").empty());
}

}  // namespace
