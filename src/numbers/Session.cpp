/*
 * Gives access to the single session, a function-local static built on first use, and works out a
 * set-up's mode; only Standard Form consults the sum type and the level.
 */
#include "numbers/Session.h"

Session &currentSession()
{
    static Session session;
    return session;
}

SessionMode sessionMode(const SessionSetup &setup)
{
    if (!setup.standardForm())
        return setup.source == SumSource::Student ? ModeOwnNumbers : ModeProgramNumbers;
    const bool easy = setup.level == Level::Easy;
    switch (setup.sumType) {
    case SumType::ToStandardForm: return ModeToStandardForm;
    case SumType::ToOrdinaryForm: return ModeToOrdinaryForm;
    case SumType::AddSubtract: return easy ? ModeAddSubtractEasy : ModeAddSubtractAverage;
    case SumType::MultiplyDivide: return easy ? ModeMultiplyDivideEasy : ModeMultiplyDivideAverage;
    case SumType::Miscellaneous: return easy ? ModeMiscEasy : ModeMiscAverage;
    // None, and any value outside the enum, leaves the switch and ends at ModeNone.
    case SumType::None: break;
    }
    return ModeNone;
}
