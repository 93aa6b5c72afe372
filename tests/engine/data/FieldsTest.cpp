/*
 * Sends a small struct through ToJson and FromJson to pin down the stored format and the handling
 * of bad input. Forge names its members in Describe, and the same list serves both directions.
 * Strict reading throws a DataError that tells file and place, while lenient reading carries on
 * with what it can use.
 */
#include "engine/data/Fields.h"

#include "engine/data/OrderedMap.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Iron to Steel are the valid values 0 to 2; Count is also what a lenient read gives for a value
// it does not know.
enum class Metal { Iron, Brass, Steel, Count };

struct Forge {
    std::string name = "unnamed";
    float heat = 0.0f;
    Metal metal = Metal::Iron;
    std::array<int, 3> slots{1, 2, 3};
    std::vector<Metal> queue{Metal::Iron};
    OrderedMap<Metal, int> stock{{Metal::Brass, 5}};
    // Left out of Describe, so it is neither written nor read.
    int unlisted = 7;

    void Describe(Fields& fields) {
        fields.Add("name", name);
        fields.Add("heat", heat);
        fields.Add("metal", metal);
        fields.Add("slots", slots);
        fields.Add("queue", queue);
        fields.Add("stock", stock);
    }
};

Forge Read(std::string_view text, Strictness strictness) {
    Forge forge;
    FromJson(text, forge, "Forge.json", strictness);
    return forge;
}

TEST(Fields, WritesEnumsAsNumbersKeysAsNamesAndFloatsShort) {
    // The length of 4 bytes is needed because the text holds a zero byte, at which a plain literal
    // would end; the é takes two bytes.
    const Forge forge{.name = std::string("a\0é", 4), .heat = 0.1f, .metal = Metal::Steel};
    const std::string text = ToJson(forge);
    EXPECT_EQ(text,
              R"({"name":"a\u0000é","heat":0.1,"metal":2,"slots":[1,2,3],"queue":[0],"stock":{"Brass":5}})");
    EXPECT_EQ(ToJson(Read(text, Strictness::Strict)), text);
}

TEST(Fields, FillsTablesInPlaceAndInFileOrderButReplacesLists) {
    const Forge forge =
        Read(R"({"stock": {"Steel": 1, "Iron": 2}, "queue": ["Steel", 1]})", Strictness::Strict);
    // Brass keeps its default entry, and the new keys follow in the order of the file, not of the
    // enum.
    EXPECT_THAT(forge.stock, ElementsAre(Pair(Metal::Brass, 5), Pair(Metal::Steel, 1), Pair(Metal::Iron, 2)));
    EXPECT_THAT(forge.queue, ElementsAre(Metal::Steel, Metal::Brass));
    EXPECT_EQ(forge.name, "unnamed");
}

TEST(Fields, StoredDataMayBeShortStrangeOrNull) {
    const Forge forge = Read(R"({"slots": [9], "queue": [-1, 77, "Gold", 1], "stock": null, "name": null,
                                 "unlisted": 1})",
                             Strictness::Lenient);
    // A short list fills the front of the array and leaves 2 and 3 as they were.
    EXPECT_THAT(forge.slots, ElementsAre(9, 2, 3));
    EXPECT_THAT(forge.queue, ElementsAre(Metal::Count, Metal::Count, Metal::Count, Metal::Brass));
    EXPECT_EQ(forge.unlisted, 7);
}

TEST(Fields, AFaultInAnAssetNamesFileAndPlace) {
    // Places are paths through keys and indices, so queue/1 is the second entry of the queue.
    // 3000000000 is beyond a 32-bit int, and the last case has to end in an error before the
    // nesting exhausts the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"haet": 1})", R"(Forge.json: unknown field "haet")"},
        {R"({"heat": "hot"})", "Forge.json: heat: expected a number"},
        {R"({"queue": [0, 9]})", "Forge.json: queue/1: unknown value 9"},
        {R"({"stock": {"Gold": 1}})", R"(Forge.json: stock: unknown key "Gold")"},
        {R"({"stock": {"Iron": 3000000000}})", "Forge.json: stock/Iron: the number is too large"},
        {R"({"slots": [1]})", "Forge.json: slots: expected a list of 3"},
        {"{\n\"heat\": }", "Forge.json: parse error at line 2"},
        {std::string(100000, '['), "Forge.json: values are nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Read(text, Strictness::Strict); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace kestrune
