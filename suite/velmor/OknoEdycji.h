#pragma once
// The base of the edit windows: a modeless dialog over one record of a table that another window (a
// register's list) keeps open in its work area WorkSpace. The derived window builds its controls into the
// slots of Pole and supplies the hooks; the base owns the dialog, its buttons and the order of the calls.
//
// init: the dialog and the base's buttons "Zapisz", "Przywróć" and "Anuluj", already in the button row
// (so Przycisk[3] answers its place), then TworzPola, the size from Rozmiar, the row's place for every
// button appended to Przycisk without a position, WypelnijPola, show and the focus on PierwszePole.
// "Zapisz": first every visible field the user can change must hold what can be stored as it stands
// (a date that is one, no character the tables lack, no text past the field's length): the first one
// that does not is told by its label and takes the focus, and nothing is saved. Then SaZmiany (none:
// the window just closes), PolaWypelnione, then the record: for Rekord 0 a
// blank record appended with RecAppend (current and locked), otherwise the record locked with RecLock; a
// refused lock is told once and the window stays open with what the user entered. Then ZapiszZmiany,
// which writes and unlocks by itself, and the window closes. "Przywróć" fills the fields again from the
// record, "Anuluj" and the close box close the window; both ask first when SaZmiany finds changes or a
// field holds what could not be saved, but not while every field holds what the window filled in by itself
// on opening (or at "Przywróć"): a window opened and closed without a change asks nothing.
//
// Before every hook and every button callback WorkSpace is selected and put on Rekord (0: the empty
// record past the last one, so nothing is made before the save); afterwards its pointer goes back where
// it was, except after the save of a new record, which stays current. While a hook or a callback runs
// the buttons are disabled, a second press does nothing and closing the window waits until it returns.
//
// A window opened from a list view belongs to the view (Zrodlo's owner), which closes it without a
// question when it closes itself; the host's ZamknijOkna does the same. Made through New (or
// std::make_shared), the window keeps itself alive while it is open, so nobody needs to hold it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/Geometria.h"
#include "suite/velmor/OknoBazowe.h"
#include "suite/velmor/OknoZalezne.h"

namespace velmor {

class ProstaPrzegladarka;
class Przycisk;

class OknoEdycji : public OknoBazowe, public OknoZalezne {
public:
    // An array numbered from 1; an index outside it raises runtime::BladWykonania.
    template <class T>
    class Sloty {
    public:
        explicit Sloty(int n = 0) : elementy_(static_cast<size_t>(n)) {}
        T& operator[](int n) { return elementy_[indeks(n)]; }
        const T& operator[](int n) const { return elementy_[indeks(n)]; }
        int size() const { return static_cast<int>(elementy_.size()); }
        void push_back(T element) { elementy_.push_back(std::move(element)); }
        auto begin() { return elementy_.begin(); }
        auto end() { return elementy_.end(); }

    private:
        size_t indeks(int n) const {
            if (n < 1 || n > size())
                throw runtime::BladWykonania("Indeks " + std::to_string(n) + " poza tablicą " + std::to_string(size()) +
                                             " elementów.");
            return static_cast<size_t>(n - 1);
        }
        std::vector<T> elementy_;
    };

    static constexpr int LiczbaPol = 47;
    // Rozmiar until TworzPola sets it.
    static constexpr double DomyslnaSzerokosc = 740;
    static constexpr double DomyslnaWysokosc = 410;
    // The base's buttons, in this order in Przycisk.
    static constexpr int PrzyciskZapisz = 1;
    static constexpr int PrzyciskPrzywroc = 2;
    static constexpr int PrzyciskAnuluj = 3;
    // The bottom edge of the button row and the size of the base's buttons.
    static constexpr double WierszPrzyciskow = 10;
    static constexpr double SzerokoscPrzycisku = 100;
    static constexpr double WysokoscPrzycisku = 25;

    static constexpr const char* TekstBlokady =
        "Rekord jest używany przez innego użytkownika.\rZmiany nie zostały zapisane.";
    static constexpr const char* TekstPorzucenia = "Czy zamknąć okno bez zapisania wprowadzonych zmian?";
    static constexpr const char* TekstPrzywrocenia = "Czy odrzucić wprowadzone zmiany i przywrócić zapisane dane?";

    ~OknoEdycji() override;

    static void initClass();

    // A window of class T made and shown: its init takes the arguments.
    template <class T, class... A>
    static std::shared_ptr<T> New(A&&... argumenty) {
        auto okno = std::make_shared<T>();
        okno->init(std::forward<A>(argumenty)...);
        return okno;
    }

    // The title, the work area of the record's table, the record's number (0 for a new record) and the
    // list it was opened from (none: a window of no view). Once; a window closed while it is made (by
    // a hook, or by its view) gives up there.
    OknoEdycji& init(const std::string& cTytul, int nWorkSpace, int nRekord, ProstaPrzegladarka* oZrodlo);

    // The hooks, called by the base only, each with WorkSpace selected and on the record.
    // Builds the controls into Pole and sets Rozmiar, Poruszanie, KluczPowtarzalny, PozycjaKlucza and
    // PierwszePole; runs once, first.
    virtual OknoEdycji& TworzPola() = 0;
    // Fills the controls from the current record of WorkSpace.
    virtual OknoEdycji& WypelnijPola() = 0;
    // What the controls show differs from the record.
    virtual bool SaZmiany() = 0;
    // Every rule holds; the first one that fails has been reported (NieprawidlowePole, or the field).
    virtual bool PolaWypelnione() = 0;
    // Writes the record, taking and releasing its lock by itself.
    virtual OknoEdycji& ZapiszZmiany() = 0;

    // Shows the message and puts the focus on the control of that slot; an empty slot raises
    // runtime::BladWykonania once the message has been shown.
    void NieprawidlowePole(const std::string& cKomunikat, int nPole);

    // The close box comes here: with unsaved changes the user is asked first.
    void destroy() override;
    bool dialog() const override { return true; }
    // "Zapisz".
    velmor::Przycisk* przyciskDomyslny() const override;
    // The view's and the host's close: no question, nothing saved.
    void zamknijBezPytan() override;

    Sloty<Kontrolka*> Pole{LiczbaPol};
    velmor::Rozmiar Rozmiar{DomyslnaSzerokosc, DomyslnaWysokosc};
    // True: the user may resize the window; otherwise it keeps the size of Rozmiar.
    bool Poruszanie = false;
    // True: the window may be opened more than once for one record; the base never refuses a second.
    bool KluczPowtarzalny = true;
    // The slot of the record's key field; it takes the first focus unless PierwszePole names another.
    int PozycjaKlucza = 2;
    int PierwszePole = 0;
    int Rekord = 0;
    int WorkSpace = 0;
    ProstaPrzegladarka* Zrodlo = nullptr;
    // The base's three, then the window's own in the order it appends them.
    Sloty<velmor::Przycisk*> Przycisk;

protected:
    OknoEdycji();

private:
    enum class Zamkniecie { Brak, ZPytaniem, BezPytan };
    struct Stan;

    // Runs the call on the record, with the buttons disabled; a call while another runs is dropped.
    void wywolaj(const std::function<void()>& wywolanie);
    void naRekord() const;
    void dokonczZamkniecie();
    void zapisz();
    void przywroc();
    void utworzPrzyciski();
    void ustawKlawisze();
    void rozmiesc();
    void opakujPrzyciski();
    void zwolnijRekord() const;
    // The fields' values once the window filled them, and whether they hold others now.
    void zapamietajWypelnione();
    bool zmienioneOdWypelnienia() const;
    void usunDopisany(int nRekord) const;
    // The fields of the window's record, and putting back those a failed save changed.
    std::vector<runtime::Value> polaRekordu() const;
    void przywrocRekord(const std::vector<runtime::Value>& przed) const;

    std::unique_ptr<Stan> stan_;
    bool zainicjowane_ = false;
    bool zajete_ = false;
    bool zamkniete_ = false;
    // After the save of a new record the pointer stays on it.
    bool zostawWskaznik_ = false;
    Zamkniecie odlozone_ = Zamkniecie::Brak;
};

}  // namespace velmor
