#pragma once

#include <QString>

// One maturity rating of a composition: the rating agency and its label.
struct MaturityRating
{
    QString agency;
    QString label;
};
