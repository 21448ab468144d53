/*
 * Checks a set of whole-number counters whose names are fixed by the stage, classic or terror. A
 * set is built from literal pairs or from a LogrosIndex, then changed by name, written back to an
 * index or printed as JSON. A name outside the stage's group is dropped, not added.
 */
#include "data/Contadores.h"
#include "data/LogrosIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace volt;

TEST(Contadores, LookUpByNameOnlyAmongTheStagesOwn) {
    Contadores c = Contadores::clasico({{"ichiles", 3}, {"ivolt", 9}, {"irana", 4}, {"nada", 1}});
    ASSERT_NE(c.busca("ichiles"), nullptr);
    EXPECT_EQ(*c.busca("ichiles"), 3);
    EXPECT_EQ(c.get("ivolt"), 9);
    // A terror counter, or no counter at all, is not among the classic stage's.
    EXPECT_EQ(c.busca("irana"), nullptr);
    EXPECT_EQ(c.busca(""), nullptr);
    EXPECT_EQ(c.get("irana"), 0);
    EXPECT_FALSE(c.set("ifantasmas", 1));
    EXPECT_EQ(c, Contadores::clasico({{"ichiles", 3}, {"ivolt", 9}}));

    // busca hands back a pointer to the stored counter, so the increment changes c itself; ielotes
    // was not given at construction, yet it exists and starts at 0.
    ++*c.busca("ielotes");
    EXPECT_EQ(c.get("ielotes"), 1);
    EXPECT_NE(c, Contadores::clasico({{"ichiles", 3}, {"ivolt", 9}}));
    // Same values, another stage: not equal.
    EXPECT_NE(Contadores::clasico(), Contadores::terror());
}

TEST(Contadores, ReadFromAndWrittenToTheSaveCounters) {
    LogrosIndex indice;
    // The index's fractional numbers become int32 counters: 120.75 is cut to 120, -3 and NaN
    // become 0, and 1e300 stops at the int32 maximum.
    indice.set("ichiles", 120.75);
    indice.set("icactus", -3);
    indice.set("inubes", std::nan(""));
    indice.set("iovni", 1e300);
    indice.set("ifantasmas", 8);
    Contadores c(LogrosIndex::clavesClasico(), indice);
    EXPECT_EQ(c.get("ichiles"), 120);
    EXPECT_EQ(c.get("icactus"), 0);
    EXPECT_EQ(c.get("inubes"), 0);
    EXPECT_EQ(c.get("iovni"), std::numeric_limits<std::int32_t>::max());

    // Writing touches the stage's nine only.
    c.set("ivolt", 5);
    LogrosIndex otro;
    otro.set("ifantasmas", 8);
    c.escribe(otro);
    EXPECT_EQ(otro.get("ivolt"), 5);
    EXPECT_EQ(otro.get("ichiles"), 120);
    EXPECT_EQ(otro.get("ifantasmas"), 8);
    EXPECT_EQ(Contadores(LogrosIndex::clavesClasico(), otro), c);
}

TEST(Contadores, JsonInTheGivenOrder) {
    const Contadores c = Contadores::terror({{"irana", 2}, {"ivoltt", 1}});
    EXPECT_EQ(c.json(), R"({"ifantasmas":0,"iarana":0,"ibaba":0,"irana":2,"iexorcista":0,"ibrujos":0,"ivampiros":0,"ijinete":0,"ivoltt":1})");
    // ichiles is a classic name, so the terror set skips it instead of printing a 0.
    const std::string_view orden[] = {"ivoltt", "ichiles", "irana"};
    EXPECT_EQ(c.json(orden), R"({"ivoltt":1,"irana":2})");
}
