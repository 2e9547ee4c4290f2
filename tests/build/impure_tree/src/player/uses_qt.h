#pragma once
// Fixture: a core header that includes a Qt header; the purity check must reject it.
#include <QImage>
