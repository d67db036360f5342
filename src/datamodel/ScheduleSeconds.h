#pragma once

#include <QtGlobal>

// Seconds since 1970 (and time-zone offsets in seconds) on the schedule's
// way from the scheduler page through the mediator, the command engine and
// the server adapter, and of the answers on the way back. 64 bits wide on
// every target, so that a day after 2038 is never cut where `long` is 32
// bits.
using ScheduleSeconds = qint64;

static_assert(sizeof(ScheduleSeconds) * 8 == 64, "schedule times must be 64 bits wide");

// The number of days a schedule read covers.
using ScheduleDays = qint32;
