#pragma once
// A window opened from a list view (an edit window) that must go when its view goes: the view closes it
// without a question before it closes itself.
namespace velmor {

class Plan;

class OknoZalezne {
public:
    virtual ~OknoZalezne();

    // Ties the window to the view; once, before the window can be closed by the view.
    void dolaczDo(Plan& widok);
    // The view that the window belongs to; null once that view has gone.
    Plan* widok() const { return widok_; }

    // Closes the window at once, asking nothing and saving nothing.
    virtual void zamknijBezPytan() = 0;

protected:
    OknoZalezne() = default;
    OknoZalezne(const OknoZalezne&) = delete;
    OknoZalezne& operator=(const OknoZalezne&) = delete;

private:
    friend class Plan;
    Plan* widok_ = nullptr;
};

}  // namespace velmor
