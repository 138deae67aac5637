/*
 * Any text reading as zero, including blank or digitless ones, counts as missing.
 */
#include "shell/required_inputs.h"

#include "shell/numeric_rules.h"

bool isMissingNumber(const QString &text)
{
    return NumberFromText(text) == 0;
}
