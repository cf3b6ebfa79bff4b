/*
 * Joins a text control and a list button inside one frame and makes them behave as a single input.
 * The value lives in the inner text alone, and the reading and marking methods pass straight
 * through to it. Typing and choosing from the list both end in zmianaUzytkownika, while a value
 * set by the program goes through UstawDana and ends in zapamietajWartosc. A choice from the list
 * may also update the linked rate control.
 */
#include "fields/PoleKst.h"

#include "core/Kst.h"
#include "core/PublikowanaNazwa.h"
#include "fields/PoleKstInner.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/PrzyciskGraficzny.h"
#include "suite/velmor/TekstWartosci.h"

namespace {

constexpr int DlugoscKodu = 4;
constexpr double SzerokoscPrzycisku = 20;

// The text from its place one unit in to the button's left edge, clear of the button.
double szerokoscTekstu(double szerokoscPola) { return szerokoscPola - SzerokoscPrzycisku - 1; }
constexpr int ObrazekListy = 117;

// The rate as the hint shows it, with a decimal comma.
std::string tekstStawki(const runtime::Value& stawka) {
    // A number is formatted and a text only trimmed; a value of another type gives an empty
    // string.
    if (stawka.isLiczba()) return velmor::TekstWartosci(stawka);
    return stawka.isTekst() ? runtime::AllTrim(stawka.tekst()) : std::string();
}

}  // namespace

PoleKst::PoleKst(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : PoleNieedytowane(rodzic, pozycja, rozmiar) {
    tabStop(false);
    // In a field 150 wide the text gets 150 - 20 - 1 = 129 units. Starting at 1, it ends at 130,
    // where the button begins.
    oInner = new PoleKstInner(this, velmor::Punkt(1, 0), velmor::Rozmiar(szerokoscTekstu(currentSize().szerokosc), 15), DlugoscKodu);
    oInner->border(false);
    // The frame looks focused exactly while its text is.
    oInner->setInputFocusBlok = [this] { PoleNieedytowane::setInputFocus(); };
    oInner->killInputFocusBlok = [this] { PoleNieedytowane::killInputFocus(); };
    oInner->bZmiana = [this](const runtime::Value&, const runtime::Value&) { zmianaUzytkownika(); };
    zapamietajWartosc();
}

PoleKst& PoleKst::create(std::optional<velmor::Pomoc> pomoc) {
    PoleNieedytowane::create(std::move(pomoc));
    oInner->create();
    // A repeated create keeps the button it already has instead of laying a second one over it.
    if (!oPrzycisk) {
        oPrzycisk = new velmor::PrzyciskGraficzny(this, velmor::Punkt(currentSize().szerokosc - SzerokoscPrzycisku, 0),
                                                  velmor::Rozmiar(SzerokoscPrzycisku, 20), ObrazekListy);
        oPrzycisk->activate = [this](const runtime::Value&, const runtime::Value&, velmor::Przycisk&) { wybierz(); };
        oPrzycisk->tabStop(false);
        oPrzycisk->helplink = velmor::Pomoc("Wybierz symbol klasyfikacji środków trwałych z listy");
    }
    return *this;
}

PoleKst& PoleKst::UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych) {
    oInner->UstawDana(wartosc, zDanych);
    // Comes after the inner text has taken the value, so that what is remembered is the new value
    // and not the one before it.
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleKst::PobierzDana() const { return oInner->PobierzDana(); }
std::string PoleKst::getData() const { return oInner->getData(); }

PoleKst& PoleKst::setData(const runtime::Value& wartosc) { return UstawDana(wartosc); }

std::string PoleKst::editBuffer() const { return oInner->editBuffer(); }
std::pair<int, int> PoleKst::queryMarked() const { return oInner->queryMarked(); }

PoleKst& PoleKst::setMarked(std::pair<int, int> zaznaczenie) {
    oInner->setMarked(zaznaczenie);
    return *this;
}

// The inner text's focus block calls the frame's version by its qualified name. A plain call there
// would come back to this method and set the focus again without end.
void PoleKst::setInputFocus() {
    PoleNieedytowane::setInputFocus();
    velmor::SetAppFocus(*oInner);
}

PoleKst& PoleKst::setSize(std::optional<velmor::Rozmiar> rozmiar, bool odswiez) {
    return setPosAndSize(currentPos(), rozmiar, odswiez);
}

PoleKst& PoleKst::setPos(velmor::Punkt pozycja, bool odswiez) {
    // The size stays the same here, so the inner parts need no refitting.
    PoleNieedytowane::setPosAndSize(pozycja, std::nullopt, odswiez);
    return *this;
}

PoleKst& PoleKst::setPosAndSize(velmor::Punkt pozycja, std::optional<velmor::Rozmiar> rozmiar, bool odswiez) {
    // A missing size means the present one, and the inner parts are refitted even then.
    const velmor::Rozmiar nowy = rozmiar.value_or(currentSize());
    PoleNieedytowane::setPosAndSize(pozycja, nowy, odswiez);
    dopasujWnetrze(nowy, odswiez);
    return *this;
}

void PoleKst::dopasujWnetrze(velmor::Rozmiar rozmiar, bool odswiez) {
    oInner->setSize(velmor::Rozmiar(szerokoscTekstu(rozmiar.szerokosc), rozmiar.wysokosc - 4), odswiez);
    // The button is missing until create, yet the field may be resized before that. The frame
    // already has its new size at this point, so a width of 150 puts a button 20 wide at 130.
    if (oPrzycisk)
        oPrzycisk->setPos(velmor::Punkt(currentSize().szerokosc - oPrzycisk->currentSize().szerokosc, 0), odswiez);
}

PoleKst& PoleKst::enable() {
    if (oPrzycisk) oPrzycisk->enable();
    oInner->enable();
    PoleNieedytowane::enable();
    return *this;
}

PoleKst& PoleKst::disable() {
    if (oPrzycisk) oPrzycisk->disable();
    oInner->disable();
    PoleNieedytowane::disable();
    return *this;
}

void PoleKst::destroy() {
    // The inner parts are destroyed before the frame that is their parent.
    if (oInner->status() == 1) oInner->destroy();
    if (oPrzycisk && oPrzycisk->status() == 1) oPrzycisk->destroy();
    PoleNieedytowane::destroy();
}

PoleKst& PoleKst::wybierz() {
    // The shown code is padded with blanks, so it is trimmed before the list is opened on it. An
    // empty answer leaves the code, the focus and the rate untouched.
    const std::string cKod = Kst::wybierz(runtime::AllTrim(getData()));
    if (runtime::Empty(runtime::Value(cKod))) return *this;
    // The user's choice: an edit like typing, also when the code was already shown.
    oInner->UstawDana(cKod);
    // The text was set on the inner control directly, because this field's own UstawDana would run
    // zapamietajWartosc before the change is reported.
    zmianaUzytkownika();
    velmor::SetAppFocus(*this);
    if (!oPoleStawkiAmortyzacji) return *this;
    velmor::KontrolkaWartosci& stawka = *oPoleStawkiAmortyzacji;
    // Read before the new rate overwrites it, since the rate control's change block receives both
    // the old and the new value.
    const runtime::Value poprzednia = stawka.PobierzDana();
    stawka.UstawDana(Kst::stawkaAmortyzacji(cKod));
    // The rate is read back from the control, so the block and the hint below get the value as the
    // control holds it. The owner's recalculations tied to the rate hang on this call.
    if (stawka.bZmiana) stawka.bZmiana(poprzednia, stawka.PobierzDana());
    trisko::ShowHelp(&stawka, "Zmieniono stawkę amortyzacji na " + tekstStawki(stawka.PobierzDana()) +
                                  "% na podstawie wybranego KŚT");
    return *this;
}

void PoleKst::keyboard(int nKey) {
    if (nKey == velmor::klawisz::Gora || nKey == velmor::klawisz::Dol) {
        wybierz();
        return;
    }
    PoleNieedytowane::keyboard(nKey);
}

namespace {

const PublikowanaNazwa publikacja("PoleKst", PublikowanaNazwa::pole<PoleKst>());

}  // namespace
