#pragma once
// The value protocol of Velmor's input controls: UstawDana, PobierzDana, wymagane and the change slot
// bZmiana. A value set in code never runs bZmiana; every edit by the user that changes the value runs
// it at once with the previous and the current value (as PobierzDana gives them).
#include <functional>
#include <optional>
#include <string>

#include "suite/runtime/Value.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

// A refused character as the messages name it: "„ą”", or for a control character its code
// ("sterującego 0x1A"), which would show as nothing.
std::string opisZnaku(char32_t znak);

class KontrolkaWartosci : public Kontrolka {
public:
    // zDanych (false: the value comes from stored data) is accepted from every caller; a value set in
    // code never runs a callback either way.
    virtual KontrolkaWartosci& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) = 0;
    virtual runtime::Value PobierzDana() const = 0;
    // Marks the control as one the user must fill: a red asterisk on the parent, just right of the
    // control and level with its top. Once.
    virtual KontrolkaWartosci& wymagane();
    // What keeps the value shown from being stored as it stands (a date that is none, a character the
    // tables cannot hold, a text longer than the field), worded to follow the field's name; none
    // when it can be stored.
    virtual std::optional<std::string> bladWartosci() const;
    // The user can change the value: the control is enabled (a control of parts: one of them is).
    virtual bool edytowalna() const;

    std::function<void(const runtime::Value& poprzednia, const runtime::Value& biezaca)> bZmiana;

protected:
    using Kontrolka::Kontrolka;
    // bladWartosci of a text that holds a character code page 852 lacks (control characters below a
    // blank are let through when lZnakiSterujace).
    static std::optional<std::string> znakSpozaDanych(const std::string& cTekst, bool lZnakiSterujace = false);
    // The value differs from the one last set in code: the user changed it.
    bool zmienionaPrzezUzytkownika() const;
    // After a value was set in code: the value the next edit is compared with.
    void zapamietajWartosc();
    // After an edit by the user: bZmiana when the value differs from the one before.
    virtual void zmianaUzytkownika();

private:
    runtime::Value ostatnia_;
    runtime::Value zKodu_;  // the value last set in code
    bool oznaczona_ = false;
};

}  // namespace velmor
