/*
 * Checks how JSON templates become objects: how references are resolved, how one template extends
 * another, and how faults are reported. Gadget offers a field of each sort that the tests need,
 * plus two handlers that differ in the sender they accept. The fixture writes "Prefab/Base", a
 * root with an arm and a hand whose gadgets refer to each other, and the tests copy or extend it.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Signal.h"

namespace kestrune {
namespace {

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields.Add("power", power);
        fields.Add("range", range);
        fields.Add("partner", partner);
        fields.Add("targets", targets);
        fields.Add("spawns", spawns);
        fields.Add("onUse", onUse);
        fields.AddHandler<&Gadget::Charge>("Charge", *this);
        fields.AddHandler<&Gadget::Inspect>("Inspect", *this);
    }
    // Adds the sender's power to its own, so a test can see both which gadget was called and by
    // whom.
    void Charge(Gadget& sender) { power += sender.power; }
    void Inspect(Probe&) {}

    int power = 0;
    int range = 0;
    Ref<Gadget> partner;
    std::vector<Ref<Object>> targets;
    const Template* spawns = nullptr;
    HandlerRef onUse;
};

class TemplateTest : public ProbeTest {
protected:
    TemplateTest() {
        ComponentKinds::Get().Add<Gadget>("Gadget");
        // Paths start at the object that holds the component. From the hand, "." is the hand, ".."
        // the arm and "../.." the root, and the handler's name follows the colon.
        engine.WriteAsset("Prefab/Base.json", R"({
            "layer": "Unit",
            "components": {"Probe": {}, "Gadget": {"power": 1, "range": 2, "partner": "Arm/Hand"}},
            "children": [{"name": "Arm", "children": [{"name": "Hand", "components": {
                "Gadget": {"power": 10, "targets": [".", "..", "#Arm"], "onUse": "../..:Charge"}}}]}]})");
    }
};

TEST_F(TemplateTest, EachCopyRefersToItsOwnObjectsAndHandlers) {
    const Template& base = Template::Load("Prefab/Base");
    EXPECT_EQ(base.Get<Gadget>()->partner->power, 10);
    // The template's own components can be read, yet loading it wakes none of them.
    EXPECT_EQ(TakeJournal(), "");

    Object& first = base.Instantiate();
    Object& second = base.Instantiate();
    Gadget& hand = *second.Get<Gadget>()->partner;
    Object* const arm = second.Find("Arm");
    EXPECT_THAT(hand.targets, testing::ElementsAre(second.Find("Arm/Hand"), arm, arm));
    hand.onUse.Call(hand);
    // The hand's 10 is added to the root's 1, and only in the copy that the hand belongs to.
    EXPECT_EQ(second.Get<Gadget>()->power, 11);
    EXPECT_EQ(first.Get<Gadget>()->power, 1);
    EXPECT_EQ(base.Get<Gadget>()->power, 1);
}

TEST_F(TemplateTest, ExtendingChangesAddsAndDrops) {
    // A null drops an inherited component, and fields that are not named keep their inherited
    // values. A child with a known name changes that child, while a new name adds one. The
    // template also names itself in "spawns", which must work while it is still being loaded.
    engine.WriteAsset("Prefab/Heir.json", R"({
        "extends": "Prefab/Base",
        "components": {"Probe": null, "Gadget": {"range": 5, "spawns": "Prefab/Heir", "enabled": false}},
        "children": [{"name": "Twin", "extends": "Prefab/Base"}, {"name": "Arm", "tag": "Long"}]})");
    Object& heir = Template::Load("Prefab/Heir").Instantiate();
    const Gadget& gadget = *heir.Get<Gadget>();
    EXPECT_EQ(gadget.power, 1);
    EXPECT_EQ(gadget.range, 5);
    EXPECT_EQ(gadget.spawns, Template::Find("Prefab/Heir"));
    EXPECT_FALSE(gadget.IsEnabled());
    EXPECT_EQ(heir.Get<Probe>(), nullptr);
    // The arm keeps its first place, although the heir lists it after the twin.
    EXPECT_EQ(heir.Children()[0]->Tag(), "Long");
    // The hand names no layer of its own and has the one given to the root.
    EXPECT_EQ(gadget.partner->Owner().Layer(), 15);
    // The twin's gadget finds the hand below the twin, not the heir's own.
    EXPECT_EQ(heir.Find("Twin")->Get<Gadget>()->partner->Owner().Path(), "Heir/Twin/Arm/Hand");
}

TEST_F(TemplateTest, AFaultIsReportedWithItsFileAndPlace) {
    const auto gadget = [](const std::string& fields) {
        return R"("components": {"Gadget": {)" + fields + "}}";
    };
    // Each pair holds a fragment placed into child "A" and the message it must give. The place
    // goes down to the field, and for lists to the index: in [".", "B"] the first entry is found,
    // so the fault is at targets/1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("components": {"Gizmo": {}})", R"(Root/A: unknown component "Gizmo")"},
        {R"("layer": "Sky")", R"(Root/A: unknown layer "Sky")"},
        {R"("colour": 1)", R"(Root/A: unknown field "colour")"},
        {R"("children": [{}])", R"(A: every child needs a "name")"},
        {R"("extends": "Nothing")", R"(A: unknown template "Nothing")"},
        {gadget(R"("pover": 1)"), R"(Root/A/Gadget: unknown field "pover")"},
        {gadget(R"("targets": [".", "B"])"), R"(Root/A/Gadget/targets/1: unknown object "B")"},
        {gadget(R"("partner": "..")"), R"(Root/A/Gadget/partner: "Root" has no component)"},
        {gadget(R"("onUse": ".:Fire")"), R"(Root/A/Gadget/onUse: unknown handler ".:Fire")"},
        {gadget(R"("onUse": ".:Inspect")"), R"(Root/A/Gadget/onUse: "Inspect" expects another kind)"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(
            [&] { engine.Define(R"({"name": "Root", "children": [{"name": "A", )" + test.first + "}]}"); },
            testing::ThrowsMessage<DataError>(testing::HasSubstr(".json: " + test.second)));
    }
}

TEST_F(TemplateTest, ACircleOfExtensionsIsRefusedEveryTime) {
    engine.WriteAsset("Hen.json", R"({"extends": "Egg"})");
    engine.WriteAsset("Egg.json", R"({"extends": "Hen"})");
    // Asking for "Hen" twice shows that a failed load leaves nothing behind that a later call
    // would accept. "Egg" enters the same circle from its other side.
    for (const char* name : {"Hen", "Hen", "Egg"})
        EXPECT_THAT([&] { Template::Load(name); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("extends itself")));
}

} // namespace
} // namespace kestrune
