#pragma once
// Precompiled header of the test programs: the program's own, plus Qt Test,
// which every test file includes.
#include "foundation/pch.h"
#include <QtTest/QtTest>
