// The suite's forms layer: screens, controls, events, drawing and runtime services.
// Programs only ever talk to this model; the Qt view and the test host stand behind it.
#pragma once

#include "App.h"
#include "Controls.h"
#include "Form.h"
#include "Numbers.h"
