// An object as a value: held by the value, compared by identity, never empty, and what it carries taken
// back as the class the receiver needs, directly or through a reference to an object kept by another.
#include <gtest/gtest.h>

#include <memory>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Value.h"

namespace {

using runtime::BladWykonania;
using runtime::Value;

// Not derived from runtime::Obiekt, so a Value can carry it only through an Odwolanie.
struct Kontrolka {
    virtual ~Kontrolka() = default;
};
struct Przegladarka : Kontrolka {};
struct Okno : runtime::Obiekt {};
struct Inny : runtime::Obiekt {};

TEST(WartoscObiektu, TrzymanyPorownywanyPoTozsamosciINiePusty) {
    auto okno = std::make_shared<Okno>();
    const Value v(okno);
    EXPECT_TRUE(v.isObiekt());
    EXPECT_EQ(v.litera(), 'O');
    EXPECT_FALSE(runtime::Empty(v));
    EXPECT_EQ(v.obiekt().get(), okno.get());
    // Two owners: the local pointer and v. The pointer returned by obiekt() has already been
    // released.
    EXPECT_EQ(okno.use_count(), 2);
    EXPECT_TRUE(v == Value(okno));
    EXPECT_FALSE(v == Value(std::make_shared<Okno>()));
    // A null pointer becomes Nil, so a Value that reports an object really has one.
    EXPECT_TRUE(Value(std::shared_ptr<Okno>()).isNil());
    EXPECT_THROW(Value(1).obiekt(), BladWykonania);
}

TEST(WartoscObiektu, WskaznikWprostPrzezOdwolanieAlboBladKlasy) {
    auto okno = std::make_shared<Okno>();
    Przegladarka p;
    // The reference is made from a local object that shared_ptr does not manage, so p has to
    // outlive it.
    const Value odwolanie(std::make_shared<runtime::Odwolanie<Kontrolka>>(p));
    EXPECT_EQ(runtime::wskaznik<Okno>(Value(okno)), okno.get());
    EXPECT_EQ(runtime::wskaznik<Kontrolka>(odwolanie), &p);
    // The first type is the class wanted, the second the class the reference was made for; p
    // really is a Przegladarka, so narrowing succeeds.
    EXPECT_EQ((runtime::wskaznik<Przegladarka, Kontrolka>(odwolanie)), &p);
    // Nil gives a null pointer, while a wrong class or a plain text throws.
    EXPECT_EQ(runtime::wskaznik<Okno>(Value()), nullptr);
    EXPECT_THROW(runtime::wskaznik<Okno>(Value(std::make_shared<Inny>())), BladWykonania);
    EXPECT_THROW(runtime::wskaznik<Okno>(odwolanie), BladWykonania);
    EXPECT_THROW(runtime::wskaznik<Okno>(Value("okno")), BladWykonania);
}

TEST(WartoscObiektu, FabrykaBezObiektuToBladWykonania) {
    runtime::Rejestr r;
    r.zarejestrujKlase("Pusta", [](const runtime::Argumenty&) { return std::shared_ptr<runtime::Obiekt>(); });
    r.zarejestrujKlase("Widok", [](const runtime::Argumenty& a) {
        return std::shared_ptr<runtime::Obiekt>(a.at(0).obiekt());
    });
    // Registering the factory succeeds; its null result becomes an error only when an object is
    // requested.
    EXPECT_THROW(r.utworz("Pusta"), BladWykonania);
    auto okno = std::make_shared<Okno>();
    EXPECT_EQ(r.utworz("Widok", {Value(okno)}).get(), okno.get());
}

}  // namespace
