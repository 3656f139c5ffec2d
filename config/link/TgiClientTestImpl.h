// The TGI client of stand-alone runs: answers every operation inside the
// process, the model parameters from the pages' snapshot in TgiTestTable.
#pragma once
#include <string>

#include "tgi/Tgiclient.h"

class ShuttleStrings;

// Every operation answered by its result type: integer 999, flag false, the
// empty text, the empty list, a done InvokeResult with the empty message.
class TgiClientFixedAnswers : public Tgiclient {
public:
#define TGI_STANDARD(result, name, params, part, type, rule) result name params override;
#define TGI_VENDOR(result, name, params, member, rule) result name params override;
#include "tgi/TgiOperations.def"
};

class TgiClientTestImpl : public TgiClientFixedAnswers {
public:
    TgiClientTestImpl();
    ~TgiClientTestImpl() override;

    // The ids of TgiTestTable; the first request takes the pages' snapshot.
    TgiIdList getComponentModelParameterIDs(const std::string& componentID,
                                            const std::string& usageType) override;
    // The entry whose id equals elementID exactly: its value, its name; the
    // empty text when there is none.
    std::string getValue(const std::string& elementID) override;
    std::string getValueAttribute(const std::string& elementID, const std::string& attrName) override;
    // Changes that entry's value; false, and nothing changed, without one.
    bool setValue(const std::string& elementID, const std::string& value) override;
    int getModelParameterDataType(const std::string& parameterID) override;
    std::string getAddressSpaceRange(const std::string& addressSpaceID) override;

private:
    // The entry whose type text is the id, or -1.
    int Find(const std::string& id) const;

    ShuttleStrings* table_;
};

// A new test client; the endpoint is ignored.
Tgiclient* CreateTestTgiClient(const std::string& endpoint);
