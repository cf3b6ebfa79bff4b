#pragma once
// The host's window manager GOkno over every window of the suite and of the module that is open:
// views, edit windows, dialogs and ledger editors alike. Installed for its lifetime.
#include "suite/runtime/GOkno.h"

class MenedzerOkien : public runtime::IGOkno {
public:
    MenedzerOkien();
    ~MenedzerOkien() override;
    MenedzerOkien(const MenedzerOkien&) = delete;
    MenedzerOkien& operator=(const MenedzerOkien&) = delete;

    int IloscOkien() override;
    // Destroys every open window, asking nothing; also those a closing window opens on its way out.
    void ZamknijOkna() override;
    // As the user's close of each window, one after another; stops at the first the user keeps open.
    bool ZamknijOknaPytajac() override;

private:
    bool zamknijWszystkie(bool pytaj);
};
