#pragma once
// A pop-up menu. Items are added with a caption ("~" or "&" before the accelerator letter), an action,
// a style and an attribute; popUp shows the menu at a control and runs the chosen item's action
// before it returns.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "suite/velmor/Geometria.h"

namespace velmor {

class Kontrolka;

class XbpMenu {
public:
    static constexpr int StylSeparator = 4;
    static constexpr int AtrybutWylaczony = 16384;

    explicit XbpMenu(Kontrolka* rodzic = nullptr);

    XbpMenu& create();
    // A separator takes no caption and no action.
    XbpMenu& addItem(std::optional<std::string> caption, std::function<void()> akcja = {}, int styl = 0, int atrybut = 0);
    // The position is measured from the control's bottom-left corner, y upwards. True when an item was
    // chosen (its action has run by then).
    bool popUp(Kontrolka& kontrolka, Punkt pozycja = Punkt());

private:
    struct Pozycja {
        std::string caption;
        std::function<void()> akcja;
        int styl;
        int atrybut;
    };
    Kontrolka* rodzic_;
    std::vector<Pozycja> pozycje_;
};

}  // namespace velmor
