#pragma once

#include "core/forms/formparts.h"

// The lookup dialogs' name for the program's shared dialog pieces.
namespace LookupFormParts = FormParts;
