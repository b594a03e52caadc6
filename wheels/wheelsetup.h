#pragma once
// Set-up of the chart wheel: what the wheel window finds when it opens (the
// header blocks, the kind of wheel, the outer chart in the working set, the
// inner ring of a dual wheel, the orb file), the update record that the
// window's Update commands step by a day, an hour or a minute, and the
// refresh that reopens the wheel after a step.
//
// Routines that open the wheel window take `reopen`: the caller's way of
// unloading the window and showing it afresh (its load copies the outer ring).

#include <array>
#include <functional>

namespace zen {
struct Context;
struct ChartState;

// The natal wheel (Wheels > Natal): natal header, natal set in the working
// set, NATAL.ORB, one ring.
void SetUpNatalWheel(Context& c);
// The transit (or second person's) wheel (Wheels > Transits): transit
// header lines with the house system kept, transit set in the working set,
// TRANSIT.ORB (NATAL.ORB for a second person), one ring.
void SetUpTransitWheel(Context& c);
// The dual wheel for the current WheelSwitched: natal outside (transits or
// the second person inside), or exchanged; NAT2TRAN.ORB, SYNASTRY.ORB with
// a second person. Then `reopen`.
void ShowDualWheel(Context& c, const std::function<void()>& reopen);

// The natal entry window into the update record, after the completeness
// check of both entry windows. False when a group failed: its message has
// been shown and the record keeps its previous content.
bool CaptureNatalInput(Context& c);

// After an Update step: headers and the natal chart outside again (a transit
// wheel becomes the natal wheel; a dual wheel keeps the transits inside),
// WheelSwitched 0, then `reopen`.
void RefreshChartWheel(Context& c, const std::function<void()>& reopen);

// OrbFilePath into WheelOrbs: line k gives orb k (first 7 characters'
// number), an empty line ends the reading, entries not read keep their
// values. False (and the user told which file) when it cannot be read.
bool LoadWheelOrbs(Context& c);

// The six steps of the update record.
enum class UpdateStep { AddDay, SubDay, AddHour, SubHour, AddMinute, SubMinute };

// Whether `year` is a Gregorian leap year.
bool IsLeapYear(int year);

// One step of the natal moment in `w`'s update record (month, day, year, the
// hour on the 12-hour clock with its P.M. flag, the minute); `daysInMonth`
// (months 1..12) has its February entry set for each year the step enters.
// Days carry into months and years, minutes into hours, and hours through
// noon and midnight into the P.M. flag and the day.
void StepUpdateRecord(ChartState& w, std::array<int, 13>& daysInMonth, UpdateStep step);

// An Update command of the wheel window: the record captured from the natal
// entry window on the first use (a failed check ends the command, nothing
// computed and the update mode unchanged), update mode on, the step, both
// charts computed from the record and the wheel refreshed with `reopen`.
// False when the command ended at the check.
bool RunUpdateCommand(Context& c, UpdateStep step, const std::function<void()>& reopen);

} // namespace zen
