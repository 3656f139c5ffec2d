// What the TGI link tests share: a design suite inside the process that
// records every call, and a fixture that starts each case from program start.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/OptionStore.h"
#include "config/link/TgiClientTestImpl.h"
#include "config/link/TgiLink.h"
#include "config/link/TgiTestTable.h"
#include "support/ProcessState.h"

// Answers like a suite holding one instance ("inst" of component "comp") with
// the given model parameters; a failing one answers every call as a failed
// exchange does (empty text, empty list, false).
class FakeSuite : public TgiClientFixedAnswers {
public:
    struct Parameter {
        std::string id, name, value;
    };
    std::vector<Parameter> parameters;
    std::vector<std::string> instanceVlnv, componentVlnv;
    bool failing = false;
    bool unknownInstance = false;
    // "operation(arg,arg)" per call, in order.
    std::vector<std::string> calls;
    static int deletions;

    ~FakeSuite() override { ++deletions; }

    std::string getComponentInstanceID(const std::string& design, const std::string& instance) override
    {
        Record("getComponentInstanceID", {design, instance});
        return failing || unknownInstance ? "" : "inst";
    }
    std::string getComponentInstanceComponentID(const std::string& instance) override
    {
        Record("getComponentInstanceComponentID", {instance});
        return !failing && instance == "inst" ? "comp" : "";
    }
    TgiIdList getComponentInstanceVLNV(const std::string& instance) override
    {
        Record("getComponentInstanceVLNV", {instance});
        return List(instance == "inst" ? instanceVlnv : std::vector<std::string>());
    }
    TgiIdList getComponentVLNV(const std::string& component) override
    {
        Record("getComponentVLNV", {component});
        return List(component == "comp" ? componentVlnv : std::vector<std::string>());
    }
    TgiIdList getComponentModelParameterIDs(const std::string& component, const std::string& usage) override
    {
        Record("getComponentModelParameterIDs", {component, usage});
        std::vector<std::string> ids;
        if (component == "comp")
            for (const Parameter& p : parameters)
                ids.push_back(p.id);
        return List(ids);
    }
    std::string getValueAttribute(const std::string& id, const std::string& attr) override
    {
        Record("getValueAttribute", {id, attr});
        const Parameter* p = Find(id);
        return p && attr == "spirit:name" ? p->name : "";
    }
    std::string getValue(const std::string& id) override
    {
        Record("getValue", {id});
        const Parameter* p = Find(id);
        return p ? p->value : "";
    }
    bool setValue(const std::string& id, const std::string& value) override
    {
        Record("setValue", {id, value});
        Parameter* p = Find(id);
        if (p)
            p->value = value;
        return p != nullptr;
    }

    // The calls of one operation, in order.
    std::vector<std::string> CallsOf(const std::string& operation) const
    {
        std::vector<std::string> found;
        for (const std::string& c : calls)
            if (c.compare(0, operation.size() + 1, operation + "(") == 0)
                found.push_back(c);
        return found;
    }

private:
    void Record(const std::string& operation, const std::vector<std::string>& args)
    {
        std::string call = operation + "(";
        for (size_t i = 0; i < args.size(); ++i)
            call += (i ? "," : "") + args[i];
        calls.push_back(call + ")");
    }
    Parameter* Find(const std::string& id)
    {
        if (failing)
            return nullptr;
        for (Parameter& p : parameters)
            if (p.id == id)
                return &p;
        return nullptr;
    }
    // Lists live until the client is deleted, as the SOAP client's do.
    TgiIdList List(const std::vector<std::string>& texts)
    {
        if (failing)
            return EmptyTgiIdList;
        lists_.push_back(texts);
        arrays_.push_back({lists_.back().data(), static_cast<int>(texts.size())});
        return TgiIdList(&arrays_.back());
    }
    std::deque<std::vector<std::string>> lists_;
    std::deque<soapStringArrayType> arrays_;
};

inline int FakeSuite::deletions = 0;

// The store parses these arguments (the first is the program's path).
inline void UseArguments(const std::vector<std::string>& args)
{
    Options().Clear();
    Options().ParseArguments(args);
}

// No client, never connected, no snapshot, an option store without url.
class TgiLinkTest : public ProcessStateFixture {
protected:
    void SetUp() override
    {
        ProcessStateFixture::SetUp();
        UseArguments({"/opt/tapvane/Tapvane"});
    }

    // A fake suite as the connected client, owned by the link.
    FakeSuite& ConnectFake()
    {
        auto* suite = new FakeSuite;
        TheTgiClient = suite;
        return *suite;
    }
};
