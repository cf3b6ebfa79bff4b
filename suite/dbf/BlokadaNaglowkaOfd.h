#pragma once
// The header section between processes: an open-file-description lock on the header byte of the lock
// region, taken through the data file's descriptor.
#include "suite/dbf/BlokadaNaglowka.h"

namespace dbf {

class BlokadaNaglowkaOfd : public BlokadaNaglowka {
public:
    explicit BlokadaNaglowkaOfd(int deskryptor) : fd_(deskryptor) {}
    runtime::Status zablokuj() override;
    void odblokuj() override;

private:
    int fd_;
};

}  // namespace dbf
