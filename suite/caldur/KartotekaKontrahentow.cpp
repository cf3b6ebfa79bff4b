/*
 * Reads the counterparty cards and adds new ones through work-area calls. Both public methods open
 * the table with a local OtwartyZbior, and the trisko calls after it act on the area it opened.
 * Reading stops early when the file is absent, while adding trims the texts, checks them against
 * the table definition, looks for the short name and only then appends.
 */
#include "suite/caldur/KartotekaKontrahentow.h"

#include "suite/dbf/Pole.h"
#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"

namespace caldur {

namespace {

std::string tekst(const char* pole) { return runtime::RTrim(trisko::FieldGet(pole).tekst()); }

// An empty path from the search means no file yet; a search that itself failed is thrown, so it
// can't pass for an empty card file.
bool plikIstnieje() {
    auto plik = trisko::ZnajdzTabele(trisko::KatalogTabeli(KartotekaKontrahentow::Tabela), KartotekaKontrahentow::Tabela);
    if (!plik) throw runtime::BladWykonania(plik.blad().komunikat);
    return !plik.wartosc().empty();
}

// The widths come from the table dictionary, so the limits follow the definition. An unknown table
// or field throws.
int szerokosc(std::string_view pole) {
    if (const trisko::DefinicjaTabeli* d = trisko::Definicja(KartotekaKontrahentow::Tabela))
        for (const dbf::Pole& p : d->pola)
            if (p.nazwa == pole) return p.dlugosc;
    throw runtime::BladWykonania("Słownik tabel nie zna pola " + std::string(pole) + " kartoteki kontrahentów.");
}

// A text the card file cannot hold exactly is refused before anything is written.
runtime::Status miesciSie(std::string_view pole, const std::string& wartosc, const std::string& opis) {
    if (auto cp = runtime::doCp852(wartosc); !cp) return runtime::Blad{opis + ": " + cp.blad().komunikat};
    // The width is compared after the code page check. With NAZWA_SKR of 40, a text of 41 is
    // refused rather than cut.
    const int n = szerokosc(pole);
    if (runtime::Len(wartosc) > static_cast<size_t>(n))
        return runtime::Blad{opis + " mieści najwyżej " + std::to_string(n) + " znaków."};
    return runtime::Sukces();
}

}  // namespace

std::vector<Kontrahent> KartotekaKontrahentow::wszystkie() {
    std::vector<Kontrahent> karty;
    // Opening would make the table, so a mere listing returns before that.
    if (!plikIstnieje()) return karty;
    velmor::OtwartyZbior zbior(Tabela, 1);
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
        karty.push_back({tekst("NAZWA_SKR"), tekst("NAZWA"), tekst("ADRES"), tekst("NIP")});
    return karty;
}

runtime::Status KartotekaKontrahentow::dodaj(const Kontrahent& k) {
    // The key loses blanks on both sides, so " ABC" and "ABC" are one card; name and address keep
    // their leading blanks.
    const Kontrahent karta{runtime::AllTrim(k.nazwaSkr), runtime::RTrim(k.nazwa), runtime::RTrim(k.adres),
                           runtime::AllTrim(k.nip)};
    if (karta.nazwaSkr.empty()) return runtime::Blad{"Podaj nazwę skróconą kontrahenta."};
    // All four checks run before the table is opened, and the first failure in this order is the
    // one reported.
    for (const auto& s : {miesciSie("NAZWA_SKR", karta.nazwaSkr, "Nazwa skrócona"), miesciSie("NAZWA", karta.nazwa, "Nazwa"),
                          miesciSie("ADRES", karta.adres, "Adres"), miesciSie("NIP", karta.nip, "NIP")})
        if (!s) return s;
    // The table of the data root is made on its first use.
    velmor::OtwartyZbior zbior(Tabela, 1);
    // Padding to the full field width compares whole keys, so that a stored "ABC" is not taken for
    // "AB".
    if (trisko::dbSeek(runtime::PadR(karta.nazwaSkr, szerokosc("NAZWA_SKR"))))
        return runtime::Blad{"Kontrahent o nazwie skróconej " + karta.nazwaSkr + " jest już w kartotece."};
    trisko::RecAppend();
    trisko::FieldPut("NAZWA_SKR", karta.nazwaSkr);
    trisko::FieldPut("NAZWA", karta.nazwa);
    trisko::FieldPut("ADRES", karta.adres);
    trisko::FieldPut("NIP", karta.nip);
    trisko::RecUnlock();
    return runtime::Sukces();
}

}  // namespace caldur
