/*
 * Checks a registry that maps names to class factories, class methods and functions. The fixture
 * registers one class and one function, and the tests then call them by names in a different case.
 * Unknown, duplicate or wrongly used names must throw BladWykonania.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Rejestr.h"

namespace {

using runtime::Argumenty;
using runtime::BladWykonania;
using runtime::Value;

// Keeps the arguments it was made with, so a test can see what the factory received.
struct Plan : runtime::Obiekt {
    explicit Plan(Argumenty a) : argumenty(std::move(a)) {}
    Argumenty argumenty;
};

class RejestrTest : public ::testing::Test {
protected:
    void SetUp() override {
        r.zarejestrujKlase(
            "PlanWydrukuAmortyzacji", [](const Argumenty& a) { return std::make_shared<Plan>(a); },
            {{"otworz", [this](const Argumenty& a) {
                  // The lambda captures the fixture, which is fine because the registry is a
                  // member and does not outlive it. It returns the argument count, so two empty
                  // values give 2.
                  ++otwarcia;
                  return Value(static_cast<int>(a.size()));
              }}});
        r.zarejestrujFunkcje("NaliczAmortyzacje", [](const Argumenty& a) { return Value(a.at(0).liczba() * 2); });
    }
    runtime::Rejestr r;
    int otwarcia = 0;
};

TEST_F(RejestrTest, TworzeniePoNazwieBezWzgleduNaWielkoscLiter) {
    auto o = r.utworz("planwydrukuamortyzacji", {1, "a"});
    auto* plan = dynamic_cast<Plan*>(o.get());
    ASSERT_NE(plan, nullptr);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma inside the braces.
    EXPECT_EQ(plan->argumenty, (Argumenty{1, "a"}));
}

TEST_F(RejestrTest, WywolanieFunkcjiIMetodyKlasy) {
    EXPECT_EQ(r.wywolaj("NALICZAMORTYZACJE", {Value(21)}), Value(42.0));
    EXPECT_EQ(r.wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "OTWORZ", {Value(), Value()}), Value(2));
    EXPECT_EQ(otwarcia, 1);
}

TEST_F(RejestrTest, NieznanaNazwaToBladWykonania) {
    EXPECT_THROW(r.utworz("Brak"), BladWykonania);
    EXPECT_THROW(r.wywolaj("Brak"), BladWykonania);
    EXPECT_THROW(r.wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "zamknij"), BladWykonania);
    EXPECT_THROW(r.wywolajMetodeKlasy("Brak", "otworz"), BladWykonania);
    // A function is not a class and a class is not a function.
    EXPECT_THROW(r.utworz("NaliczAmortyzacje"), BladWykonania);
    EXPECT_THROW(r.wywolaj("PlanWydrukuAmortyzacji"), BladWykonania);
    EXPECT_THROW(r.wywolajMetodeKlasy("NaliczAmortyzacje", "otworz"), BladWykonania);
}

TEST_F(RejestrTest, NazwaTylkoRaz) {
    // Classes and functions share one set of names, compared without case, so a function cannot
    // take the name of a class.
    EXPECT_THROW(r.zarejestrujFunkcje("planwydrukuAmortyzacji", [](const Argumenty&) { return Value(); }),
                 BladWykonania);
    // An empty factory is refused, and the failed call must not leave the name registered.
    EXPECT_THROW(r.zarejestrujKlase("Inna", {}), BladWykonania);
    EXPECT_FALSE(r.zarejestrowana("Inna"));
}

TEST_F(RejestrTest, WyrejestrowanieWycofujeNazwy) {
    // The list is sorted and keeps the spelling used at registration, although the class was
    // registered first.
    EXPECT_EQ(r.nazwy(), (std::vector<std::string>{"NaliczAmortyzacje", "PlanWydrukuAmortyzacji"}));
    r.wyrejestruj("PLANWYDRUKUAMORTYZACJI");
    EXPECT_FALSE(r.zarejestrowana("PlanWydrukuAmortyzacji"));
    EXPECT_THROW(r.wywolajMetodeKlasy("PlanWydrukuAmortyzacji", "otworz"), BladWykonania);
    EXPECT_EQ(r.nazwy(), std::vector<std::string>{"NaliczAmortyzacje"});
    // Removing an unknown name does nothing. The freed name can then be taken again, even by a
    // function in place of a class.
    r.wyrejestruj("Brak");
    r.zarejestrujFunkcje("PlanWydrukuAmortyzacji", [](const Argumenty&) { return Value(true); });
    EXPECT_EQ(r.wywolaj("planwydrukuamortyzacji"), Value(true));
}

}  // namespace
