#pragma once
// The ledger-entry editor: a window that a caller fills with the setters, in the order they are
// declared here, and leaves to the user. It is on screen as soon as New returns and stays open until
// the user closes it or saves; "Zapisz" appends the entry to the ledger table KSIEGA of the accounting
// year (docs/formats/ksiega.md), opening and closing the table for that one write.
//
// Until wlaczeniePol the fields only show what the setters put in; wlaczeniePol opens them to the user,
// except those the caller locked, and the VAT rows only for a VAT register.
//
// Saving refuses, with a message at the field, an entry dated outside the accounting year (the ledger
// of RokKsiegowy holds only its own year), an entry without any amount, and for a cost entry a revenue
// column. No message names a file.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/Okno.h"

namespace velmor {
class PoleDaty;
class PoleLiczby;
class PoleTekstowe;
class PoleZaznaczenia;
class PoleZlotowki;
class PoleZwijane;
class PrzyciskZIkona;
}  // namespace velmor

namespace orvik {

class EdycjaWpisu : public velmor::Okno {
public:
    static constexpr const char* Tabela = "KSIEGA";
    static constexpr int WierszeVat = 4;
    // Registers: 0 none (the tax book only), 1 sales VAT, 2 purchase VAT.
    static constexpr int RejestrZakupow = 2;
    // Width of the counterparty field, as KSIEGA and KONTRAH hold the short name.
    static constexpr int SzerokoscKontrahenta = 40;
    // The tax book's column of other expenses, where a bookkeeper books depreciation.
    static constexpr int KolumnaPozostalychWydatkow = 13;

    // The editor on screen with that title. It keeps itself alive while its window is open, so the
    // caller may drop the pointer; one who waits for it with EventLoop holds it until EventLoop returns.
    static std::shared_ptr<EdycjaWpisu> New(std::string cTytul);
    ~EdycjaWpisu() override;

    EdycjaWpisu& niePodlegaRozliczeniu();
    // The counterparty's short name; the firm's value FIRMA is a text or an array whose first element is
    // its short name. NIL empties the field. A character code page 852 lacks becomes its plain form
    // (typographic quotes and dashes their ASCII ones, a letter its base letter), and a name longer than
    // the field is cut after its last whole word that fits (after the field's width within a word that
    // alone is longer).
    EdycjaWpisu& ustawKontrahenta(const runtime::Value& kontrahent);
    EdycjaWpisu& ustawOpis(const std::string& cOpis);
    // One row of the VAT amounts.
    struct WierszVat {
        int nKod;  // the VAT rate code
        double nNetto;
        double nVat;
    };
    // At most WierszeVat rows, more raise runtime::BladWykonania; the rows after them are emptied.
    EdycjaWpisu& ustawKwoty(const std::vector<WierszVat>& aWiersze);
    // 0 to 2; another number raises runtime::BladWykonania.
    EdycjaWpisu& ustawRejestr(int nRejestr);
    // The entry books a cost: proposes column nKolumna (one of Kolumny) and refuses on saving the
    // revenue columns 7 and 8. Another number raises runtime::BladWykonania.
    EdycjaWpisu& ustawKolumneKosztu(int nKolumna);
    EdycjaWpisu& moznaZmienicKolumnePKPiR(bool lMozna);
    EdycjaWpisu& moznaZmienicRodzajRejestru(bool lMozna);
    // The document date; it also proposes the month and the day of booking, which the next setters
    // may change.
    EdycjaWpisu& ustawDate(const runtime::Data& dData);
    // lMoznaZmienic false: the user keeps the month given. A month outside 1 to 12 raises
    // runtime::BladWykonania.
    EdycjaWpisu& ustawMiesiacKsiegowania(int nMiesiac, bool lMoznaZmienic);
    // 1 to 31; another number raises runtime::BladWykonania. Whether the month has that day is checked
    // on saving.
    EdycjaWpisu& ustawDzienKsiegowania(int nDzien);
    EdycjaWpisu& wlaczeniePol();
    EdycjaWpisu& ustawNumerDokumentu(const std::string& cNumer);
    EdycjaWpisu& automatycznieWprowadzDowodWewnetrzny();
    // The amount booked in the tax book's column.
    EdycjaWpisu& ustawKwote(double nKwota);

    // Before a posting is prepared again: when the ledger of the accounting year already holds an entry
    // with that document number and description, asks whether to post once more, naming that entry.
    // True when there is no such entry (or no ledger yet) or the user says yes.
    static bool czyKsiegowac(std::string_view cNumer, std::string_view cOpis);

    // Closes the window without saving; the close box and the host's ZamknijOkna come here too.
    void destroy() override;

    struct PolaWierszaVat {
        velmor::PoleLiczby* oKod;
        velmor::PoleZlotowki* oNetto;
        velmor::PoleZlotowki* oVat;
    };

    // The window's controls, made with the window.
    velmor::PoleDaty* oData;
    velmor::PoleZwijane* oMiesiac;  // position n: month n
    velmor::PoleLiczby* oDzien;
    velmor::PoleTekstowe* oNumerDokumentu;
    velmor::PoleTekstowe* oKontrahent;
    velmor::PoleTekstowe* oOpis;
    velmor::PoleZwijane* oRejestr;  // position n + 1: register n
    velmor::PoleZwijane* oKolumna;  // position 1: no column; then the columns of Kolumny
    std::array<PolaWierszaVat, WierszeVat> aWierszeVat;
    velmor::PoleZlotowki* oKwota;
    velmor::PoleZaznaczenia* oDowodWewnetrzny;
    velmor::PoleZaznaczenia* oNiePodlegaRozliczeniu;
    velmor::PrzyciskZIkona* oZapisz;
    velmor::PrzyciskZIkona* oAnuluj;

    // The tax book's columns the list offers, in its order after "no column".
    static const std::array<int, 7> Kolumny;

private:
    explicit EdycjaWpisu(std::string cTytul);
    void utworzPola();
    // Enables the fields as the locks and the register allow, once wlaczeniePol has opened them.
    void ustawDostepnosc();
    void zapisz();
    bool poprawny();
    int rejestr() const;
    int kolumna() const;

    std::shared_ptr<EdycjaWpisu> wlasny_;
    bool polaWlaczone_ = false;
    bool zmianaKolumny_ = true;
    bool zmianaRejestru_ = true;
    bool zmianaMiesiaca_ = true;
    bool koszt_ = false;
};

}  // namespace orvik
