#pragma once
// The short exclusive section around every change of a table's header or of its memo file's
// next-free pointer. Installed when several processes share the files; the table then reads the
// header afresh inside the section, so no append, change count or memo block is lost between them.
#include "suite/runtime/Blad.h"

namespace dbf {

class BlokadaNaglowka {
public:
    virtual ~BlokadaNaglowka() = default;
    virtual runtime::Status zablokuj() = 0;  // waits until held
    virtual void odblokuj() = 0;
};

}  // namespace dbf
