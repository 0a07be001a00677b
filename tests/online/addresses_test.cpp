#include "online/addresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace online {
namespace {

TEST(Addresses, WithNoOtherSiteNamedTheBuiltInOneIsUsed) {
  const Addresses addresses("");
  EXPECT_EQ(addresses.Home(), "https://www.tonmira.example/");
  EXPECT_EQ(addresses.ContactUs(), "https://www.tonmira.example/contact-us");
  EXPECT_EQ(addresses.Donate(), "https://www.tonmira.example/donate");
  EXPECT_EQ(addresses.News(), "https://www.tonmira.example/information.html");
  EXPECT_EQ(addresses.UpdateFile(), "https://www.tonmira.example/updatetonmira.txt");
  EXPECT_EQ(addresses.ConnectionTest(), "https://www.tonmira.example/testcon.dat");
  EXPECT_EQ(addresses.Uploads(), "https://www.tonmira.example/usage/");
}

TEST(Addresses, AnotherHttpOrHttpsSiteIsUsedForEveryAddress) {
  const Addresses addresses("http://127.0.0.1:8080/tonmira");
  EXPECT_EQ(addresses.Home(), "http://127.0.0.1:8080/tonmira/");
  EXPECT_EQ(addresses.ContactUs(), "http://127.0.0.1:8080/tonmira/contact-us");
  EXPECT_EQ(addresses.Donate(), "http://127.0.0.1:8080/tonmira/donate");
  EXPECT_EQ(addresses.News(), "http://127.0.0.1:8080/tonmira/information.html");
  EXPECT_EQ(addresses.UpdateFile(), "http://127.0.0.1:8080/tonmira/updatetonmira.txt");
  EXPECT_EQ(addresses.ConnectionTest(), "http://127.0.0.1:8080/tonmira/testcon.dat");
  EXPECT_EQ(addresses.Uploads(), "http://127.0.0.1:8080/tonmira/usage/");
}

struct Named {
  std::string value;
  std::string base;
};

class UsableSite : public testing::TestWithParam<Named> {};

TEST_P(UsableSite, IsTheBaseWithoutSlashesAtItsEnd) {
  EXPECT_EQ(SiteBase(GetParam().value), GetParam().base);
}

INSTANTIATE_TEST_SUITE_P(Addresses, UsableSite,
                         testing::Values(Named{"http://a", "http://a"},
                                         Named{"https://a.b-c.example", "https://a.b-c.example"},
                                         Named{"HTTP://A.EXAMPLE", "HTTP://A.EXAMPLE"},
                                         Named{"http://localhost:1", "http://localhost:1"},
                                         Named{"http://localhost:65535", "http://localhost:65535"},
                                         Named{"http://10.0.0.1/", "http://10.0.0.1"},
                                         Named{"http://a//", "http://a"},
                                         Named{"http://a/b/c.d_e~f/", "http://a/b/c.d_e~f"}));

class NonsenseForASite : public testing::TestWithParam<std::string> {};

TEST_P(NonsenseForASite, FallsBackToTheBuiltInOne) {
  EXPECT_EQ(SiteBase(GetParam()), "https://www.tonmira.example");
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, NonsenseForASite,
    testing::Values("nonsense", "www.tonmira.example", "ftp://a.example", "file:///C:/Windows",
                    "javascript:alert(1)", "http:", "http:/", "http://", "http:///folder",
                    "http://:80", "http:\\\\a.example", " http://a.example", "http://a.example ",
                    "http://a.example\r\nHost: b", "http://a example", "http://a.example\t",
                    std::string("http://a.example\0", 17), "http://\"a.example\"",
                    "http://'a.example'", "http://user@a.example", "http://user:word@a.example",
                    "http://a.example:", "http://a.example:0", "http://a.example:65536",
                    "http://a.example:100000", "http://a.example:8o", "http://a.example:-1",
                    "http://a.example:1:2", "http://a.example?x", "http://a.example/?x",
                    "http://a.example/#x", "http://a.example/%41", "http://a.example/&calc",
                    "http://a.example&calc", "http://a.example/^", "http://a.example|more",
                    "http://-a.example", "http://a.example-", "http://.a", "http://a.",
                    "http://a..b", "http://[::1]", "http://a.example/b\\c",
                    "http://\xC3\xA4.example", "\x7F"));

TEST(Addresses, ASiteOfMoreThanTwoHundredCharactersFallsBackToTheBuiltInOne) {
  const std::string longest = "http://" + std::string(193, 'a');
  EXPECT_EQ(SiteBase(longest), longest);
  EXPECT_EQ(SiteBase(longest + "a"), "https://www.tonmira.example");
  EXPECT_EQ(SiteBase("http://a/" + std::string(1'000'000, 'b')), "https://www.tonmira.example");
}

}  // namespace
}  // namespace online
