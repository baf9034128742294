#pragma once
// Application-wide state of one practice session. Every window reads and writes these
// properties directly; nothing is saved and nothing is reset while the program runs.

#include <QDate>
#include <QString>
#include <array>

#include "numbers/SeparatorSet.h"

// Per-sum arrays are indexed by the sum number 1..300; entry 0 is never used.
constexpr int kSumSlots = 301;
using IntPerSum = std::array<qint32, kSumSlots>;
using TextPerSum = std::array<QString, kSumSlots>;

// Values of Level.
enum SessionMode : qint32 {
    ModeNone = 0,
    ModeProgramNumbers = 1,
    ModeOwnNumbers = 2,
    ModeToStandardForm = 3,
    ModeToOrdinaryForm = 4,
    ModeAddSubtractEasy = 5,
    ModeAddSubtractAverage = 6,
    ModeMultiplyDivideEasy = 7,
    ModeMultiplyDivideAverage = 8,
    ModeMiscEasy = 9,
    ModeMiscAverage = 10,
};

struct Module1State {
    // Set-up of the session.
    qint32 Level = 0;
    qint32 NQ = 0;
    qint32 MaxNo = 0;
    QDate da;

    // The sum on screen.
    qint32 N = 0;
    qint32 w = 0;
    qint32 Nsig = 0;
    double Qo1 = 0;
    qint32 Flag3 = 0;
    QString An1;

    // The number of a significant-figure sum as taken from the number field.
    QString N01;
    QString N0;
    QString Na;
    qint32 Nb = 0;
    double Nv = 0;
    double Nn = 0;

    // Question arrays.
    TextPerSum Q{};
    TextPerSum Q1{};
    TextPerSum QPow1{};
    TextPerSum QPow2{};
    TextPerSum Ans1{};
    TextPerSum APow1{};
    TextPerSum Question{};
    IntPerSum QNr{};
    IntPerSum Sg{};

    // Working values of the answer marking.
    QString N1;
    double N2 = 0;
    QString N3;
    QString N4;
    QString N5;
    qint32 C = 0;
    qint32 Ex = 0;
    QString Z;
    QString Z1;
    QString Z2;
    QString Ans2;
    QString Y1;
    QString Y2;
    QString RorW;
    qint32 R = 0;
    QString RW;
    qint32 Warn = 0;

    // Answer and report arrays.
    TextPerSum Y1A{};
    TextPerSum Y1P{};
    IntPerSum z3{};
    IntPerSum z4{};
    TextPerSum r2{};
    TextPerSum Indicator{};
    TextPerSum NorAns{};
    TextPerSum StdFormAns{};
    TextPerSum NsigP{};
    TextPerSum Sf{};
    IntPerSum dp1{};
    IntPerSum dp2{};
    IntPerSum dist{};

    // Scoring.
    qint32 Score = 0;
    qint32 Score2 = 0;
    qint32 Wrong = 0;
    qint32 NQ1 = 0;
    qint32 NQ2 = 0;
    qint32 NAwards = 0;
    qint32 NBombs = 0;
    qint32 HelpUse = 0;
    qint32 HelpMarks = 0;
    qint32 SBoard = 0;
    double Score1 = 0;
    QString L;

    // Timing.
    qint32 s = 0;
    qint32 s1 = 0;
    qint32 m = 0;
    double TotalSec = 0;
    qint32 AveMin = 0;
    double AveSec = 0;

    // The separators numbers are written with: the decimal separator always the system's,
    // the two group separators the student's (empty: not grouped).
    NumberEntry::Separators separators;

    // Marks.
    QString Tik;
    QString Cros;
    QString Fon;

    // Printing and flags.
    QString PageSetup;
    qint32 Count = 0;
    qint32 flag2 = 0;
    qint32 switch_ = 0;  // "switch" is a C++ keyword

    // Whether the sum number N indexes the per-sum arrays.
    bool sumInRange() const { return N >= 0 && N < kSumSlots; }
    // Whether the sum on screen has been marked: only marking gives a sum its mark in r2.
    bool sumMarked() const { return N >= 1 && N < kSumSlots && !r2[N].isEmpty(); }
    // The sums that have been answered and marked: every sum posed, but for one still
    // waiting for its number or answer.
    qint32 sumsMarked() const
    {
        if (N <= 0)
            return 0;
        return sumMarked() ? N : N - 1;
    }
};

// The one instance. Tests may assign Module1State{} to start from a clean session.
extern Module1State Module1;
