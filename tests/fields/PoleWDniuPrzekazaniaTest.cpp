/*
 * Checks a field of write-off options for the day an asset is handed over, where the accounting
 * year decides which controls exist: up to 2006 two tick boxes that exclude each other, later one
 * box with an amount. The fixture sets the year before it builds the field and can put an asset
 * record in the current work area. Tests fill the field from code, from that record or by clicks,
 * then check what it shows, compares, writes back and accepts as valid. Filling from the record,
 * comparing and saving need that record to be current; passing all four values in does not.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <ostream>
#include <string>
#include <vector>

#include "fields/PoleWDniuPrzekazania.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/fields/OknoPol.h"

namespace {

using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const KomunikatKwoty =
    "Pole jednorazowego odpisu amortyzacyjnego w ramach ulgi 50 000 EUR nie zostało prawidłowo wypełnione";

class WDniuPrzekazania : public testy::OknoPol {
protected:
    void SetUp() override {
        OknoPol::SetUp();
        utworz("SRODKI");
    }
    // As the asset windows make it, for the accounting year.
    PoleWDniuPrzekazania& pole(int rok) {
        // The year goes in first, because it decides which controls the field has.
        runtime::pub().RokKsiegowy = rok;
        auto* p = new PoleWDniuPrzekazania(obszar(), Punkt(10, 100), Rozmiar(720, 20));
        // The counter is attached before create, so a count of 0 also covers what create does.
        p->bZmiana = [this] { ++zmiany; };
        return p->create();
    }
    // The asset's record, current in the window's work area.
    void naRekordzie(const PolaRekordu& pola) {
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI");
        dopisz(pola);
    }
    static std::string podpis(const velmor::PoleZaznaczenia& k) {
        return static_cast<QCheckBox*>(testy::widzet(k))->text().toStdString();
    }
    static bool zaznaczone(const velmor::PoleZaznaczenia* k) { return k->PobierzDana().logiczny(); }

    int zmiany = 0;
};

class OpcjeRoku : public WDniuPrzekazania, public ::testing::WithParamInterface<int> {};

// 2006 and 2007 stand on the two sides of the limit. The pointer assertions come first because the
// branches below dereference only the controls that exist for the year.
TEST_P(OpcjeRoku, DoRoku2006DwieOpcjePozniejUlga50000Eur) {
    PoleWDniuPrzekazania& p = pole(GetParam());
    const bool stare = GetParam() <= 2006;
    ASSERT_EQ(p.oTrzydziesciProcent != nullptr, stare);
    ASSERT_EQ(p.oProporcja != nullptr, stare);
    ASSERT_EQ(p.oPiecdziesiatTysiecy != nullptr, !stare);
    ASSERT_EQ(p.oPiecdziesiatTysiecyWartoscNapis != nullptr, !stare);
    ASSERT_EQ(p.oPiecdziesiatTysiecyWartosc != nullptr, !stare);
    if (stare) {
        EXPECT_EQ(podpis(*p.oTrzydziesciProcent), "30% w dniu przekazania art.22k u.4");
        EXPECT_EQ(p.oTrzydziesciProcent->currentPos(), Punkt(0, 0));
        EXPECT_EQ(p.oTrzydziesciProcent->helplink->temat(), 581);
        EXPECT_EQ(podpis(*p.oProporcja), "Stawka*3*(proporcja) w dniu przekazania art.22k u.5");
        EXPECT_EQ(p.oProporcja->currentPos(), Punkt(205, 0));
        EXPECT_EQ(p.oProporcja->helplink->temat(), 582);
    } else {
        EXPECT_EQ(podpis(*p.oPiecdziesiatTysiecy), "do 50 000 EUR w roku w dniu przekazania art.22k u.7");
        EXPECT_EQ(p.oPiecdziesiatTysiecy->currentPos(), Punkt(0, 0));
        EXPECT_EQ(p.oPiecdziesiatTysiecy->helplink->temat(), 1583);
        EXPECT_EQ(p.oPiecdziesiatTysiecyWartoscNapis->currentPos(), Punkt(330, 0));
        EXPECT_EQ(static_cast<QLabel*>(testy::widzet(*p.oPiecdziesiatTysiecyWartoscNapis))->text(),
                  "Wartość jednorazowego odpisu");
        EXPECT_EQ(p.oPiecdziesiatTysiecyWartosc->currentPos(), Punkt(540, 0));
        EXPECT_EQ(p.oPiecdziesiatTysiecyWartosc->currentSize(), Rozmiar(165, 20));
        EXPECT_EQ(p.oPiecdziesiatTysiecyWartosc->helplink->temat(), 1584);
        // The amount and its caption wait hidden until the box is ticked.
        EXPECT_FALSE(widoczny(*p.oPiecdziesiatTysiecyWartoscNapis));
        EXPECT_FALSE(widoczny(*p.oPiecdziesiatTysiecyWartosc));
        EXPECT_FALSE(p.oPiecdziesiatTysiecyWartosc->isEnabled());
    }
    // The three readers answer false even for an option whose control is null in this year.
    EXPECT_FALSE(p.trzydziesciProcent());
    EXPECT_FALSE(p.proporcja());
    EXPECT_FALSE(p.piecdziesiatTysiecy());
}

INSTANTIATE_TEST_SUITE_P(WDniuPrzekazania, OpcjeRoku, ::testing::Values(2000, 2006, 2007, 2025));

TEST_F(WDniuPrzekazania, StareOpcjeWykluczajaSieKazdeKlikniecieUruchamiaBZmiana) {
    PoleWDniuPrzekazania& p = pole(2006);
    // Ticking one box clears the other: first 30%, then the proportion, then 30% again. The fourth
    // click clears the last tick. Clearing the partner box adds no notification of its own, hence
    // 4.
    kliknij(*p.oTrzydziesciProcent);
    EXPECT_TRUE(p.trzydziesciProcent());
    kliknij(*p.oProporcja);
    EXPECT_TRUE(p.proporcja());
    EXPECT_FALSE(p.trzydziesciProcent());
    kliknij(*p.oTrzydziesciProcent);
    EXPECT_TRUE(p.trzydziesciProcent());
    EXPECT_FALSE(p.proporcja());
    // Unticking leaves the other as it is.
    kliknij(*p.oTrzydziesciProcent);
    EXPECT_FALSE(p.trzydziesciProcent());
    EXPECT_FALSE(p.proporcja());
    EXPECT_EQ(zmiany, 4);

    p.bZmiana = nullptr;
    kliknij(*p.oProporcja);
    EXPECT_TRUE(p.proporcja());
}

TEST_F(WDniuPrzekazania, Ulga50000EurPokazujeKwoteAOdznaczenieJaZeruje) {
    PoleWDniuPrzekazania& p = pole(2025);
    velmor::PoleZlotowki& kwota = *p.oPiecdziesiatTysiecyWartosc;
    // An amount set while the box is unticked survives the tick; unticking clears it to 0, so a
    // second tick starts from 0 and not from 250.
    kwota.UstawDana(250.0);
    kliknij(*p.oPiecdziesiatTysiecy);
    EXPECT_TRUE(p.piecdziesiatTysiecy());
    EXPECT_TRUE(kwota.isEnabled());
    EXPECT_TRUE(widoczny(kwota));
    EXPECT_TRUE(widoczny(*p.oPiecdziesiatTysiecyWartoscNapis));
    EXPECT_EQ(kwota.PobierzDana(), Value(250.0));

    kliknij(*p.oPiecdziesiatTysiecy);
    EXPECT_FALSE(p.piecdziesiatTysiecy());
    EXPECT_FALSE(kwota.isEnabled());
    EXPECT_FALSE(widoczny(kwota));
    EXPECT_FALSE(widoczny(*p.oPiecdziesiatTysiecyWartoscNapis));
    EXPECT_EQ(kwota.PobierzDana(), Value(0));

    kliknij(*p.oPiecdziesiatTysiecy);
    EXPECT_TRUE(widoczny(kwota));
    EXPECT_EQ(kwota.PobierzDana(), Value(0));
    EXPECT_EQ(zmiany, 3);
}

TEST_F(WDniuPrzekazania, PominieteWartosciZRekorduBezWykluczaniaIBezBZmiana) {
    // The argument true wins over TRZY false, while the omitted PROPORCJA comes from the record,
    // so both exclusive boxes end up ticked. wypelnij then takes TRZY from the record too.
    naRekordzie({{"TRZY", false}, {"PROPORCJA", true}, {"PIECDZIES", true}, {"WART_50", 100.0}});
    PoleWDniuPrzekazania& p = pole(2006);
    p.ustawDana(true);
    EXPECT_TRUE(p.trzydziesciProcent());
    EXPECT_TRUE(p.proporcja());
    p.wypelnij();
    EXPECT_FALSE(p.trzydziesciProcent());
    EXPECT_TRUE(p.proporcja());
    EXPECT_EQ(zmiany, 0);
}

TEST_F(WDniuPrzekazania, WszystkieWartosciPodaneNieCzytajaRekordu) {
    PoleWDniuPrzekazania& p = pole(2025);
    // Work area 200 has no table open, so the call can succeed only by not needing a record: all
    // four values are given, none is looked up.
    trisko::Select(200);
    ASSERT_FALSE(trisko::Used());
    EXPECT_NO_THROW(p.UstawDana(false, false, true, 12.5));
    EXPECT_TRUE(p.piecdziesiatTysiecy());
    EXPECT_EQ(p.oPiecdziesiatTysiecyWartosc->PobierzDana(), Value(12.5));
}

TEST_F(WDniuPrzekazania, ZapisanaUlgaOtwieraSieZKwotaWidocznaIWlaczonaJesliPoleWlaczone) {
    naRekordzie({{"PIECDZIES", true}, {"WART_50", 1234.56}});
    PoleWDniuPrzekazania& p = pole(2025);
    velmor::PoleZlotowki& kwota = *p.oPiecdziesiatTysiecyWartosc;
    // Filling in code shows and enables the amount just as a click does, but without notifying.
    p.wypelnij();
    EXPECT_TRUE(p.piecdziesiatTysiecy());
    EXPECT_EQ(kwota.PobierzDana(), Value(1234.56));
    EXPECT_TRUE(widoczny(kwota));
    EXPECT_TRUE(widoczny(*p.oPiecdziesiatTysiecyWartoscNapis));
    EXPECT_TRUE(kwota.isEnabled());
    EXPECT_FALSE(p.saZmiany());
    EXPECT_EQ(zmiany, 0);

    // The card view disables the field before it fills it.
    p.ustawDana(false, false, false, 0.0);
    p.disable();
    p.wypelnij();
    EXPECT_TRUE(widoczny(kwota));
    EXPECT_FALSE(kwota.isEnabled());

    // A nil or omitted argument is read from the record, so the amount returns as 1234.56 although
    // its box is false. Unlike a click, false set in code does not zero it.
    p.ustawDana(Value(), Value(), false);
    EXPECT_FALSE(widoczny(kwota));
    EXPECT_EQ(kwota.PobierzDana(), Value(1234.56));
}

// One comparison of a record with shown values; pokazane follows the order TRZY, PROPORCJA,
// PIECDZIES, WART_50.
struct Porownanie {
    int rok;
    PolaRekordu rekord;
    std::vector<Value> pokazane;  // the four values shown
    bool zmiany;
};

std::ostream& operator<<(std::ostream& os, const Porownanie& p) { return os << p.rok << " " << p.zmiany; }

class PorownanieZRekordem : public WDniuPrzekazania, public ::testing::WithParamInterface<Porownanie> {};

TEST_P(PorownanieZRekordem, TylkoOpcjeRokuPorownywane) {
    const Porownanie& c = GetParam();
    naRekordzie(c.rekord);
    PoleWDniuPrzekazania& p = pole(c.rok);
    p.ustawDana(c.pokazane[0], c.pokazane[1], c.pokazane[2], c.pokazane[3]);
    EXPECT_EQ(p.saZmiany(), c.zmiany);
}

// Fields of the other period are ignored: in 2006 a stored PIECDZIES of true against a shown false
// is no change. In 2025 the amount counts to the cent, so 10.01 against a stored 10.00 is a
// change, and so is an unticked box with an equal amount.
INSTANTIATE_TEST_SUITE_P(
    WDniuPrzekazania, PorownanieZRekordem,
    ::testing::Values(
        Porownanie{2006, {{"TRZY", true}}, {true, false, false, 0.0}, false},
        Porownanie{2006, {{"TRZY", true}}, {false, false, false, 0.0}, true},
        Porownanie{2006, {{"PROPORCJA", true}}, {false, false, false, 0.0}, true},
        Porownanie{2006, {{"PIECDZIES", true}, {"WART_50", 10.0}}, {false, false, false, 0.0}, false},
        Porownanie{2025, {{"TRZY", true}, {"PROPORCJA", true}}, {false, false, false, 0.0}, false},
        Porownanie{2025, {{"PIECDZIES", true}, {"WART_50", 10.0}}, {true, false, true, 10.0}, false},
        Porownanie{2025, {{"PIECDZIES", true}, {"WART_50", 10.0}}, {false, false, false, 10.0}, true},
        Porownanie{2025, {{"PIECDZIES", true}, {"WART_50", 10.0}}, {false, false, true, 10.01}, true}));

TEST_F(WDniuPrzekazania, ZapisDoRekorduTylkoPolOpcjiRoku) {
    const PolaRekordu stare = {{"TRZY", true}, {"PROPORCJA", true}, {"PIECDZIES", true}, {"WART_50", 500.0}};
    for (const int rok : {2006, 2025}) {
        naRekordzie(stare);
        PoleWDniuPrzekazania& p = pole(rok);
        // All four values are cleared, yet only the year's own fields are written: 2006 turns TRZY
        // and PROPORCJA false and leaves WART_50 at 500, 2025 does the reverse and sets it to 0.
        p.ustawDana(false, false, false, 0.0);
        ASSERT_TRUE(trisko::RecLock());
        p.zapiszZmiany();
        trisko::RecUnlock();
        const bool lStare = rok <= 2006;
        EXPECT_EQ(trisko::FieldGet("TRZY"), Value(!lStare)) << rok;
        EXPECT_EQ(trisko::FieldGet("PROPORCJA"), Value(!lStare)) << rok;
        EXPECT_EQ(trisko::FieldGet("PIECDZIES"), Value(lStare)) << rok;
        EXPECT_EQ(trisko::FieldGet("WART_50"), Value(lStare ? 500.0 : 0.0)) << rok;
        // Fields left untouched still differ from what was set, but they belong to the other
        // period and are not compared.
        EXPECT_FALSE(p.saZmiany());
        // Closed here, since the next round opens the table again.
        trisko::ZamknijZbior();
    }
}

struct Walidacja {
    int rok;
    bool lPiecdzies;
    double nKwota;
    // wlaczone tells whether the field stays enabled during validation, wynik what waliduj should
    // return.
    bool wlaczone;
    bool wynik;
};

std::ostream& operator<<(std::ostream& os, const Walidacja& w) {
    return os << w.rok << " " << w.lPiecdzies << " " << w.nKwota << " " << w.wlaczone;
}

class WalidacjaKwoty : public WDniuPrzekazania, public ::testing::WithParamInterface<Walidacja> {};

TEST_P(WalidacjaKwoty, ZaznaczonaUlgaWymagaKwoty) {
    const Walidacja& w = GetParam();
    PoleWDniuPrzekazania& p = pole(w.rok);
    p.ustawDana(true, false, w.lPiecdzies, w.nKwota);
    if (!w.wlaczone) p.disable();
    EXPECT_EQ(p.waliduj(), w.wynik);
    // A failure shows exactly one message and leaves the tick in place. Focus is checked only
    // while the field is enabled, as a disabled control cannot take it.
    if (w.wynik) {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
    } else {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{KomunikatKwoty});
        EXPECT_EQ(komunikaty.wszystkie().size(), 1u);
        if (w.wlaczone) {
            EXPECT_TRUE(maFokus(*p.oPiecdziesiatTysiecyWartosc));
        }
        EXPECT_TRUE(p.piecdziesiatTysiecy());
    }
}

// An amount of 0 fails a ticked box and 0.01 satisfies it; an unticked box accepts 0 as well as 5.
// Disabling does not lift the rule, while in 2006 the option does not exist and nothing is
// required.
INSTANTIATE_TEST_SUITE_P(WDniuPrzekazania, WalidacjaKwoty,
                         ::testing::Values(Walidacja{2025, true, 0, true, false}, Walidacja{2025, true, 0.01, true, true},
                                           Walidacja{2025, false, 0, true, true}, Walidacja{2025, false, 5, true, true},
                                           Walidacja{2025, true, 0, false, false}, Walidacja{2006, true, 0, true, true}));

TEST_F(WDniuPrzekazania, WylaczenieIWlaczenieWszystkichKontrolekIKontenera) {
    PoleWDniuPrzekazania& p = pole(2025);
    p.disable();
    EXPECT_FALSE(p.isEnabled());
    EXPECT_FALSE(p.oPiecdziesiatTysiecy->isEnabled());
    EXPECT_FALSE(p.oPiecdziesiatTysiecyWartosc->isEnabled());
    p.enable();
    EXPECT_TRUE(p.isEnabled());
    EXPECT_TRUE(p.oPiecdziesiatTysiecy->isEnabled());
    // Enabled even while its box is unticked, and still hidden.
    EXPECT_TRUE(p.oPiecdziesiatTysiecyWartosc->isEnabled());
    EXPECT_FALSE(widoczny(*p.oPiecdziesiatTysiecyWartosc));

    // In a 2006 field the pointers to the amount controls are null, so disable and enable have to
    // pass over them and reach only the two older boxes.
    PoleWDniuPrzekazania& stare = pole(2006);
    stare.disable();
    EXPECT_FALSE(stare.isEnabled());
    EXPECT_FALSE(stare.oTrzydziesciProcent->isEnabled());
    EXPECT_FALSE(stare.oProporcja->isEnabled());
    stare.enable();
    EXPECT_TRUE(stare.oTrzydziesciProcent->isEnabled());
    EXPECT_TRUE(stare.oProporcja->isEnabled());
}

}  // namespace
