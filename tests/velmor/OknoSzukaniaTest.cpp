#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "suite/dbf/Tabela.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoSzukania.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZwijane.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using testy::RodzajKomunikatu;

class OknoSzukania : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        const auto plik = katalog / "ZBIOR.dbf";
        ASSERT_TRUE(dbf::Tabela::utworz(plik, {{"NR_INWEN", 'C', 20}, {"NAZWA", 'C', 50}}));
        obszar = trisko::OtworzZbior(katalog / "ZBIOR", 0);
        for (const auto& [numer, nazwa] : std::vector<std::pair<const char*, const char*>>{
                 {"ST/1", "Samochód osobowy"}, {"ST/2", "Koparka gąsienicowa"}, {"ST/3", "Komputer"}}) {
            trisko::RecAppend();
            trisko::FieldPut("NR_INWEN", numer);
            trisko::FieldPut("NAZWA", nazwa);
            trisko::RecUnlock();
        }
        trisko::dbGoto(1);
        inny = trisko::OtworzZbior(katalog / "ZBIOR", 0);
        okno = std::make_unique<velmor::OknoSzukania>(std::vector<std::string>{"NR_INWEN", "NAZWA"},
                                                      std::vector<std::string>{"Numer inwentarzowy", "Nazwa"}, obszar,
                                                      [this] { ++pokazane; });
    }
    void TearDown() override {
        okno.reset();
        trisko::ZamknijWszystkieObszary();
        TestGui::TearDown();
    }
    int rekordObszaru() {
        trisko::ZachowajObszar z;
        trisko::Select(obszar);
        return trisko::RecNo();
    }

    testy::TymczasowyKatalog katalog;
    testy::SkryptowaneKomunikatyGui komunikaty;
    int obszar = 0;
    int inny = 0;
    int pokazane = 0;
    std::unique_ptr<velmor::OknoSzukania> okno;
};

TEST_F(OknoSzukania, ZnajdujeTekstWWybranymPoluBezWzgleduNaWielkoscLiter) {
    okno->oPole().UstawDana(2);
    okno->oTekst().UstawDana("GĄSIEN");
    EXPECT_TRUE(okno->szukaj());
    EXPECT_EQ(rekordObszaru(), 2);
    EXPECT_EQ(pokazane, 1);
    EXPECT_EQ(trisko::Select(), inny);
}

TEST_F(OknoSzukania, BezWynikuKomunikatIRekordNaMiejscu) {
    okno->oPole().UstawDana(1);
    okno->oTekst().UstawDana("ST/9");
    EXPECT_FALSE(okno->szukaj());
    EXPECT_EQ(rekordObszaru(), 1);
    EXPECT_EQ(pokazane, 0);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{"Nie znaleziono „ST/9”."});
}

TEST_F(OknoSzukania, PrzyciskSzukajZamykaOknoPoZnalezieniu) {
    okno->show();
    okno->oPole().UstawDana(1);
    okno->oTekst().UstawDana("st/3");
    for (QPushButton* p : testy::widzet(*okno)->findChildren<QPushButton*>())
        if (p->text() == "Szukaj") p->click();
    EXPECT_FALSE(okno->otwarte());
    EXPECT_EQ(rekordObszaru(), 3);
}

}  // namespace
