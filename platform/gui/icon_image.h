#pragma once
// Pictures of the resource module as Qt images.

#include "resource_tables.h"

#include <QIcon>
#include <QImage>

QImage imageOf(const ResImage& image);
// The icon's colour image; Qt scales it for the title bar and the task bar.
QIcon iconOf(const ResIcon& icon);
