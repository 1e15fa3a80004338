/*
 * Checks the content made for the About box from a version, a web address and a mail address. Each
 * address is passed empty or set, and the tests look at whether its link exists, what it shows and
 * where it leads.
 */
#include "text/About.h"

#include <gtest/gtest.h>

namespace partivo {
namespace {

TEST(About, TheVersionFollowsTwoBlanks) {
    EXPECT_EQ(MakeAboutContent("0.2.0", "", "").version, "version 0.2.0");
    EXPECT_EQ(BuiltAboutContent().version, std::string("version ") + PARTIVO_PROJECT_VERSION);
}

TEST(About, SetAddressesBecomeLinksToThemselves) {
    const AboutContent c =
        MakeAboutContent("1.0", "https://school.example/partivo", "help@school.example");
    // Stops the test here if there is no link, since the next lines dereference it.
    ASSERT_TRUE(c.webSite);
    EXPECT_EQ(c.webSite->text, "https://school.example/partivo");
    EXPECT_EQ(c.webSite->target, "https://school.example/partivo");
    ASSERT_TRUE(c.supportMail);
    EXPECT_EQ(c.supportMail->text, "help@school.example");
    // The mailto: prefix belongs to the target alone; the text shown is the bare address.
    EXPECT_EQ(c.supportMail->target, "mailto:help@school.example");
    EXPECT_EQ(c.supportCaption, "Questions and support:");
}

// Nothing set: no link at all, and the support line says whom to ask.
TEST(About, UnsetAddressesGiveNoLink) {
    const AboutContent c = MakeAboutContent("1.0", "", "");
    EXPECT_FALSE(c.webSite);
    EXPECT_FALSE(c.supportMail);
    EXPECT_EQ(c.supportCaption,
              "For questions and help, ask whoever looks after Partivo on this computer.");
}

// Sets one address at a time, so a link made from the wrong argument, or only when both are set,
// would fail here.
TEST(About, EachAddressStandsOnItsOwn) {
    EXPECT_TRUE(MakeAboutContent("1.0", "https://a.example", "").webSite);
    EXPECT_FALSE(MakeAboutContent("1.0", "https://a.example", "").supportMail);
    EXPECT_FALSE(MakeAboutContent("1.0", "", "x@a.example").webSite);
    EXPECT_TRUE(MakeAboutContent("1.0", "", "x@a.example").supportMail);
}

}  // namespace
}  // namespace partivo
