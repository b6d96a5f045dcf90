// The probe's checks, by subject; each records one or more lines in the probe's report.
#pragma once

#include "Probe.h"

// Needing the device alone.
void checkFormatSupport(const Probe& probe);
void checkTextures(const Probe& probe);
void checkLifetimes(const Probe& probe);
void checkOutputBindings(const Probe& probe);

// Needing windows of their own as well, made of the probe's window class.
void checkMultisampledSwapChain(const Probe& probe, HINSTANCE instance);

// Needing the shaders made from the probe's effect as well.
void checkDraws(const Probe& probe);
void checkQueries(const Probe& probe);
void checkPredication(const Probe& probe);
void checkStreamOutput(const Probe& probe);
void checkDepthTextures(const Probe& probe);
void checkClearState(const Probe& probe);
void checkErrors(const Probe& probe);
