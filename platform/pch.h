// Precompiled header shared by every library: the Qt and standard headers most files use,
// one by one rather than Qt's whole modules. Loading a precompiled header costs time in
// proportion to its size, paid by every batch and every file compiled alone, so a header
// used by only a few files is left to them.
#pragma once
#ifdef __cplusplus
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>
#endif
