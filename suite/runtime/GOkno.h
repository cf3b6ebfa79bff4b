#pragma once
// The host's window manager: the host implements it over every window it opened, tests install a fake.

namespace runtime {

class IGOkno {
public:
    virtual ~IGOkno() = default;
    virtual int IloscOkien() = 0;
    // Closes every open window at once and asks nothing.
    virtual void ZamknijOkna() = 0;
    // Closes every open window as the user's close of each does: a window holding what the user typed
    // and did not save asks first. False as soon as the user keeps one open (it stays, with its view).
    virtual bool ZamknijOknaPytajac() = 0;
};

// The manager is not owned; nullptr uninstalls it.
void ustawGOkno(IGOkno* menedzer);
// No manager installed is a programming error: BladWykonania.
IGOkno& GOkno();

}  // namespace runtime
