#pragma once
// Giving the input focus. A control that takes the keyboard focus gets it (its setInputFocus runs as
// it arrives); a container without a focus of its own (a composite field) has its setInputFocus run,
// which hands the focus on. A window is activated. While a modal window blocks the target, the call
// is remembered and applied when the modal window closes.
namespace velmor {

class Kontrolka;
class Okno;

void SetAppFocus(Kontrolka& kontrolka);
void SetAppFocus(Okno& okno);

}  // namespace velmor
