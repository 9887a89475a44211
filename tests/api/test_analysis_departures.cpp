/*
 * The departures of the analysis exports against the fake camera: the union members that
 * the rule list and the smart rule send, chosen from the rule type, and the selectors
 * written back into the caller's structure; the keys of the smart-rule Get; the 20-s
 * receive time-out of the rule list.
 */
#include <chrono>
#include <iterator>
#include <thread>

#include "session_fixture.h"

namespace
{
/* The union members of each structure, as the device receives them. */
const char *const kRuleMembers[] = {"stPicketLine", "stPicketArea",     "stAreaStay",   "stObjectStatus",
                                    "stIllegalParking", "stPressLine", "stConverseCfg"};
const char *const kSmartMembers[] = {"stPicketLine", "stPicketArea", "stFace", "stScene"};

enum class Export
{
    RuleList,
    SmartRule
};

struct SelectorCase
{
    Export which;
    ULONG rule_type;
    int selector_before; /* what the caller's structure holds */
    int selector_after;  /* what the export leaves there */
    const char *member;  /* the union member sent; nullptr: none */
};

/* The rule type picks the member; a type outside the map keeps the caller's selector,
 * and with it the member the caller chose (or none). */
const SelectorCase kSelectorCases[] = {
    {Export::RuleList, 1, 0, 1, "stPicketLine"},
    {Export::RuleList, 2, 0, 2, "stPicketArea"},
    {Export::RuleList, 4, 0, 3, "stAreaStay"},
    {Export::RuleList, 8, 0, 4, "stObjectStatus"},
    {Export::RuleList, 256, 5, 5, "stIllegalParking"},
    {Export::RuleList, 16, 1, 6, "stPressLine"},
    {Export::RuleList, 32, 0, 7, "stConverseCfg"},
    {Export::RuleList, 64, 3, 3, "stAreaStay"},
    {Export::RuleList, 0, 0, 0, nullptr},
    {Export::SmartRule, 1, 0, 1, "stPicketLine"},
    {Export::SmartRule, 2, 0, 2, "stPicketArea"},
    {Export::SmartRule, 4, 0, 2, "stPicketArea"},
    {Export::SmartRule, 8, 0, 2, "stPicketArea"},
    {Export::SmartRule, 512, 0, 2, "stPicketArea"},
    {Export::SmartRule, 4096, 3, 2, "stPicketArea"},
    {Export::SmartRule, 8192, 0, 2, "stPicketArea"},
    {Export::SmartRule, 16384, 0, 2, "stPicketArea"},
    {Export::SmartRule, 64, 0, 3, "stFace"},
    {Export::SmartRule, 1024, 0, 4, "stScene"},
    {Export::SmartRule, 2048, 1, 4, "stScene"},
    {Export::SmartRule, 32, 1, 1, "stPicketLine"},
    {Export::SmartRule, 0, 0, 0, nullptr},
};

/* The union members found in an element sent, at any depth up to two levels down. */
std::vector<std::string> members_sent(const fakedev::Node &n, const char *const *names, size_t count, int depth = 2)
{
    std::vector<std::string> found;
    for (const fakedev::Node &c : n.children)
    {
        for (size_t i = 0; i < count; ++i)
            if (c.local() == names[i])
                found.push_back(names[i]);
        if (depth > 1)
            for (const std::string &s : members_sent(c, names, count, depth - 1))
                found.push_back(s);
    }
    return found;
}

class AnalysisDepartures : public OneSession
{
protected:
    void answer_ok(const std::string &op) { answer(op, el(op + "Response", el("pulRet", 9))); }

    /* A rule list of one rule in a block of exactly its size. */
    struct RuleList
    {
        Block block{sizeof(QX_SDK_IVA_RULE_LIST_BLOCK_S)};
        QUVO_QX_IVA_RULE_S &rule() { return block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()->astIVARule[0]; }
        RuleList(ULONG type, int selector)
        {
            std::memset(block.bytes(), 0, block.size());
            block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()->ulNum = 1;
            rule().ulRuleID = 7;
            rule().ulRuleType = type;
            rule().lUnionSelector = selector;
        }
    };
    static QUVO_QX_SMART_RULE_S smart_rule(ULONG type, int selector)
    {
        QUVO_QX_SMART_RULE_S st;
        std::memset(&st, 0, sizeof st);
        st.ulRuleType = type;
        st.ulCurrentRuleNum = 7;
        st.lUnionSelector = selector;
        return st;
    }
};

TEST_F(AnalysisDepartures, RuleTypeChoosesTheUnionMemberSent)
{
    answer_ok("SDK-SetIVARuleCfg");
    answer_ok("SDK-SetSmartRuleCfg");
    for (const SelectorCase &c : kSelectorCases)
    {
        const bool list = c.which == Export::RuleList;
        SCOPED_TRACE(std::string(list ? "rule list" : "smart rule") + ", rule type " + std::to_string(c.rule_type));
        dev().clear();
        Sink::get().clear();
        std::vector<std::string> sent;
        if (list)
        {
            RuleList r(c.rule_type, c.selector_before);
            ASSERT_EQ(QX_SDK_SetIVARuleCfg(user(), r.block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()), ERR_SDK_SUCCEED)
                << describe();
            EXPECT_EQ(r.rule().lUnionSelector, c.selector_after) << "the selector written back";
            fakedev::Node req = request("SDK-SetIVARuleCfg");
            const fakedev::Node *l = req.child("pstIVARuleCfg");
            ASSERT_NE(l, nullptr);
            const fakedev::Node *item = l->child("pstIVARule");
            ASSERT_NE(item, nullptr);
            ASSERT_NE(item->child("ulRuleType"), nullptr);
            EXPECT_EQ(item->child("ulRuleType")->text, std::to_string(c.rule_type));
            sent = members_sent(*item, kRuleMembers, std::size(kRuleMembers));
        }
        else
        {
            QUVO_QX_SMART_RULE_S st = smart_rule(c.rule_type, c.selector_before);
            ASSERT_EQ(QX_SDK_SetSmartRuleCfg(user(), &st), ERR_SDK_SUCCEED) << describe();
            EXPECT_EQ(st.lUnionSelector, c.selector_after) << "the selector written back";
            fakedev::Node req = request("SDK-SetSmartRuleCfg");
            const fakedev::Node *rule = req.child("pstSmartRuleCfg");
            ASSERT_NE(rule, nullptr);
            sent = members_sent(*rule, kSmartMembers, std::size(kSmartMembers));
        }
        if (c.member)
            EXPECT_EQ(sent, std::vector<std::string>{c.member});
        else
            EXPECT_TRUE(sent.empty()) << "sent " << (sent.empty() ? "" : sent[0]);
    }
}

/* A rule list of several rules: each rule gets its own member. */
TEST_F(AnalysisDepartures, EachRuleOfTheListGetsItsOwnMember)
{
    answer_ok("SDK-SetIVARuleCfg");
    const ULONG types[] = {256, 64, 1};
    Block block(offsetof(QX_SDK_IVA_RULE_LIST_BLOCK_S, astIVARule) + 3 * sizeof(QUVO_QX_IVA_RULE_S), 0);
    QX_SDK_IVA_RULE_LIST_BLOCK_S *l = block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>();
    l->ulNum = 3;
    for (size_t i = 0; i < 3; ++i)
        l->astIVARule[i].ulRuleType = types[i];
    l->astIVARule[1].lUnionSelector = 2;
    ASSERT_EQ(QX_SDK_SetIVARuleCfg(user(), l), ERR_SDK_SUCCEED) << describe();
    EXPECT_EQ(l->astIVARule[0].lUnionSelector, 5);
    EXPECT_EQ(l->astIVARule[1].lUnionSelector, 2);
    EXPECT_EQ(l->astIVARule[2].lUnionSelector, 1);
    fakedev::Node req = request("SDK-SetIVARuleCfg");
    const fakedev::Node *list = req.child("pstIVARuleCfg");
    ASSERT_NE(list, nullptr);
    std::vector<std::vector<std::string>> sent;
    for (const fakedev::Node &c : list->children)
        if (c.local() == "pstIVARule")
            sent.push_back(members_sent(c, kRuleMembers, std::size(kRuleMembers)));
    const std::vector<std::vector<std::string>> want = {{"stIllegalParking"}, {"stPicketArea"}, {"stPicketLine"}};
    EXPECT_EQ(sent, want);
}

/* Refused before the session is found: nothing written into the caller's structure. After
 * the session is found the selectors are written, and stay written when the call fails. */
TEST_F(AnalysisDepartures, SelectorsAreWrittenOnlyOnceTheSessionIsFound)
{
    struct
    {
        const char *what;
        const char *user;
        bool fault;
        ULONG result;
        bool written;
    } cases[] = {{"no user ID", nullptr, false, ERR_SDK_INPUT_PARAM_INVALID, false},
                 {"unknown user", "4242", false, ERR_SDK_USER_NOT_EXIST, false},
                 {"device fault", "", true, ERR_SDK_PTZ_MOVING, true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        dev().clear();
        const char *u = c.user && !*c.user ? user() : c.user;
        for (const char *op : {"SDK-SetIVARuleCfg", "SDK-SetSmartRuleCfg"})
        {
            if (c.fault)
                dev().on(op, [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:PTZ Moving"); });
            else
                answer_ok(op);
        }
        RuleList r(256, 9);
        EXPECT_EQ(QX_SDK_SetIVARuleCfg(u, r.block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()), c.result);
        EXPECT_EQ(r.rule().lUnionSelector, c.written ? 5 : 9) << "rule list";
        QUVO_QX_SMART_RULE_S st = smart_rule(64, 9);
        EXPECT_EQ(QX_SDK_SetSmartRuleCfg(u, &st), c.result);
        EXPECT_EQ(st.lUnionSelector, c.written ? 3 : 9) << "smart rule";
        EXPECT_EQ(dev().requests().size(), c.fault ? 2u : 0u);
    }
    EXPECT_EQ(QX_SDK_SetIVARuleCfg(user(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_SetSmartRuleCfg(user(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);

    /* a count whose rules cannot be had: refused, no rule beyond the block touched */
    dev().clear();
    RuleList r(256, 9);
    r.block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()->ulNum = 0xFFFFFFFFu;
    EXPECT_EQ(QX_SDK_SetIVARuleCfg(user(), r.block.as<QX_SDK_IVA_RULE_LIST_BLOCK_S>()), ERR_SDK_NO_MEMORY);
    EXPECT_TRUE(dev().requests().empty());
}

/* The smart-rule Get is keyed by the caller's rule type and, for the area rules 2 and 8,
 * by the trigger direction of the caller's area member; the length goes out as it is and
 * is never compared or written back. */
TEST_F(AnalysisDepartures, SmartRuleGetSendsItsKeys)
{
    answer("SDK-GetSmartRuleCfg", el("QUVO-QX-SMART-RULE-S", el("ulRuleType", 2) + el("ulCurrentRuleNum", 6)));
    struct
    {
        ULONG rule_type, direction, sent;
    } cases[] = {{2, 3, 3}, {8, 5, 5}, {4, 7, 0}, {1, 7, 0}, {64, 7, 0}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE("rule type " + std::to_string(c.rule_type));
        dev().clear();
        QUVO_QX_SMART_RULE_S st = smart_rule(c.rule_type, 2);
        st.unParam.stPicketArea.ulTriggerDirec = c.direction;
        ULONG ulLen = 0;
        ASSERT_EQ(QX_SDK_GetSmartRuleCfg(user(), &ulLen, &st), ERR_SDK_SUCCEED) << describe();
        EXPECT_EQ(ulLen, 0u);
        EXPECT_EQ(st.ulCurrentRuleNum, 6u) << "the answer arrives in the caller's structure";
        fakedev::Node req = request("SDK-GetSmartRuleCfg");
        EXPECT_EQ(req.child_names(),
                  (std::vector<std::string>{"pcUserID", "ulChannel", "ulBufferLen", "ulRuleType", "ulTrigDir"}));
        ASSERT_NE(req.child("ulTrigDir"), nullptr);
        EXPECT_EQ(req.child("ulRuleType")->text, std::to_string(c.rule_type));
        EXPECT_EQ(req.child("ulTrigDir")->text, std::to_string(c.sent));
        EXPECT_EQ(req.child("ulBufferLen")->text, "0");
    }
}

/* Against a camera that answers late, the rule list gives up after 20 s (the other Gets
 * wait 40 s). */
using AnalysisListTimeout = AnalysisDepartures;

TEST_F(AnalysisListTimeout, RuleListGivesUpAfterTwentySeconds)
{
    dev().on("SDK-GetIVARuleCfg", [](const fakedev::Request &) {
        std::this_thread::sleep_for(std::chrono::seconds(23));
        return fakedev::Reply::soap(el("QX-SDK-IVA-RULE-LIST-S", el("ulNum", 0)));
    });
    ULONG ulLen = 0;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(QX_SDK_GetIVARuleCfg(user(), &ulLen, nullptr), ERR_SDK_COMMON_FAIL);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(s, 19.0);
    EXPECT_LT(s, 22.0);
    EXPECT_EQ(ulLen, 0u) << "a failed call leaves the length";
}
} // namespace
