#pragma once
// A register of one accounting year (SRODKI, DOKUMENT, AMORTYZ, empty) in a temporary data root. The
// services under test must say nothing to the user: every message fails the test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "suite/runtime/Data.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"
#include "tests/support/trisko/SrodowiskoTabel.h"

namespace testy {

class RejestrSrodkow : public SrodowiskoTabel {
public:
    static constexpr int Rok = RokBiezacy;

protected:
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(tabela);
    }
    void TearDown() override {
        EXPECT_TRUE(komunikaty.wszystkie().empty()) << "the services must not talk to the user";
        SrodowiskoTabel::TearDown();
    }

    static runtime::Data dzien(int d, int m, int r = Rok) { return runtime::Data::z(d, m, r); }

    // Opens the year's SRODKI in an area of its own, on the record: the caller's area of the services.
    static int naSrodku(int rekord) {
        int obszar = trisko::OtworzZbior("SRODKI");
        trisko::dbGoto(rekord);
        return obszar;
    }

    // A field of one record of a table of the year, read without touching the current area.
    runtime::Value pole(std::string_view tabela, int rekord, std::string_view nazwa, int rok = Rok) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(rok) / std::string(tabela), 0);
        trisko::dbGoto(rekord);
        runtime::Value w = trisko::FieldGet(nazwa);
        trisko::ZamknijZbior();
        return w;
    }

    SkryptowaneKomunikaty komunikaty;
};

}  // namespace testy
