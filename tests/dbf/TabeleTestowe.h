#pragma once
// Tables in memory for the tests of the DBF engine: their bytes outlive the table object, so a test
// can open them again as a later process would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "suite/dbf/PlikWPamieci.h"
#include "suite/dbf/Tabela.h"
#include "tests/dbf/OpisStruktury.h"

namespace testy {

// The bytes of a data file and of its memo file, kept across openings.
struct PlikiWPamieci {
    std::shared_ptr<std::string> dbf = std::make_shared<std::string>();
    std::shared_ptr<std::string> dbt = std::make_shared<std::string>();
    bool zMemo = false;

    std::unique_ptr<dbf::Tabela> utworz(const std::string& opis) {
        auto pola = struktura(opis);
        for (const auto& p : pola) zMemo = zMemo || p.typ == 'M';
        auto t = dbf::Tabela::utworz(std::make_unique<dbf::PlikWPamieci>(dbf, "T.DBF"),
                                     zMemo ? std::make_unique<dbf::PlikWPamieci>(dbt, "T.DBT") : nullptr, pola,
                                     "T.DBF");
        EXPECT_TRUE(t.ok()) << t.blad().komunikat;
        return t.ok() ? std::move(t.wartosc()) : nullptr;
    }
    runtime::Wynik<std::unique_ptr<dbf::Tabela>> otworz() const {
        return dbf::Tabela::otworz(std::make_unique<dbf::PlikWPamieci>(dbf, "T.DBF"),
                                   zMemo ? std::make_unique<dbf::PlikWPamieci>(dbt, "T.DBT") : nullptr, "T.DBF");
    }
};

}  // namespace testy
