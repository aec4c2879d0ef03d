#include "doctor/secrets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "base/json.h"

namespace varnhold::doctor {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string masked(const Secrets& secrets, std::string_view text) {
    return secrets.mask(text);
}

TEST(Secrets, AreMaskedWhereverTheyStand) {
    Secrets secrets;
    secrets.add("hunter2-and-more");
    secrets.add("hunter2");
    EXPECT_EQ(masked(secrets, "a hunter2-and-more, hunter2!"), "a ••••, ••••!");
    EXPECT_EQ(masked(secrets, "hunter"), "hunter");
}

TEST(Secrets, ThatAreVeryShortWouldTakeHalfOfATextAlong) {
    Secrets secrets;
    secrets.add("a");
    secrets.add("");
    EXPECT_EQ(masked(secrets, "a plain text"), "a plain text");
}

TEST(Secrets, OfSeveralLinesAreMaskedLineByLine) {
    Secrets secrets;
    secrets.add("first-line\nsecond-line");
    EXPECT_EQ(masked(secrets, "second-line"), "••••");
}

TEST(Secrets, ComeFromFieldsWithSuchNames) {
    Secrets secrets;
    secrets.addFromJson(R"([{"token":"token-of-a-bot","title":"Planner","provider_key":"claude-x",)"
                        R"("oauthTokens":{"claude":"oauth-value","list":["deep-value"]}}])");
    EXPECT_EQ(masked(secrets, "token-of-a-bot oauth-value deep-value"), "•••• •••• ••••");
    EXPECT_EQ(masked(secrets, "Planner claude-x"), "Planner claude-x");
}

TEST(Secrets, ComeOutOfATextThatIsNoJson) {
    Secrets secrets;
    secrets.addFromJson(R"([{"title": "Planner", "token" : "broken-token\/x", "role": "planner"},)"
                        R"({"oauthTokens": {"a": "value-one", "b": "value-two"}, "name": "Crew" )"
                        "\n\"openaiKey\": \"cut-off-in-the-mid");
    EXPECT_EQ(masked(secrets, "broken-token/x"), "••••");
    EXPECT_EQ(masked(secrets, "broken-token\\/x"), "••••");
    EXPECT_EQ(masked(secrets, "value-one value-two"), "•••• ••••");
    EXPECT_EQ(masked(secrets, "cut-off-in-the-mid"), "••••");
    EXPECT_EQ(masked(secrets, "Planner planner"), "Planner planner");
}

TEST(Secrets, ComeFromVariablesWithSuchNames) {
    Secrets secrets;
    secrets.addVariable("OPENAI_API_KEY", "value-of-a-key");
    secrets.addVariable("HOME", "/home/somebody");
    EXPECT_EQ(masked(secrets, "value-of-a-key in /home/somebody"), "•••• in /home/somebody");
}

TEST(Secrets, OfKnownShapesAreMaskedThoughNobodyToldThem) {
    const Secrets secrets;
    EXPECT_EQ(masked(secrets, "sent by 123456789:AAFakeFakeFakeFakeFakeFakeFakeFake."),
              "sent by ••••.");
    EXPECT_EQ(
        masked(secrets, "https://api.telegram.org/bot123456789:AAFakeFakeFakeFakeFakeFake/getMe"),
        "https://api.telegram.org/••••/getMe");
    EXPECT_EQ(masked(secrets, "sk-ant-0123456789abcdef0123"), "••••");
    EXPECT_EQ(masked(secrets, "qwen-3-235b-a22b-instruct-2507 at 12:30"),
              "qwen-3-235b-a22b-instruct-2507 at 12:30");
}

TEST(Secrets, InALogAreMaskedBehindTheirNames) {
    const Secrets secrets;
    EXPECT_EQ(secrets.maskLogLine("api_key=abc, model=gpt"), "api_key=••••, model=gpt");
    EXPECT_EQ(secrets.maskLogLine("Authorization: Bearer abc def"),
              "Authorization: Bearer •••• def");
    EXPECT_EQ(secrets.maskLogLine(R"({"token": "abc", "n": 1})"), R"({"token": "••••", "n": 1})");
    EXPECT_EQ(secrets.maskLogLine("the token was refused"), "the token was refused");
    EXPECT_EQ(secrets.maskLogLine("id 0123456789abcdef0123456789abcdef"), "id ••••");
    EXPECT_EQ(secrets.maskLogLine("[MSG] reply sent"), "[MSG] reply sent");
}

TEST(Secrets, AreMaskedInKeysOfDocumentsToo) {
    Secrets secrets;
    secrets.add("hunter2-and-more");
    const json::Value in{{"hunter2-and-more", {"x", "hunter2-and-more", 5}}};
    EXPECT_EQ(secrets.mask(in).dump(), R"({"••••":["x","••••",5]})");
}

TEST(Secrets, OfAThousandBotsCostNoMoreThanAFew) {
    Secrets secrets;
    for (int i = 0; i < 1000; ++i) {
        secrets.add("secret-of-bot-number-" + std::to_string(i) + "-end");
    }
    EXPECT_EQ(masked(secrets, "secret-of-bot-number-7-end, secret-of-bot-number-x"),
              "••••, secret-of-bot-number-x");
}

} // namespace
} // namespace varnhold::doctor
