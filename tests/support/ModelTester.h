#pragma once

#include <QAbstractItemModelTester>

namespace Kestrio::Testing {

//! Holds a list model to QAbstractItemModelTester's rules for as long as it lives: the model as it
//! is when this is made and every change it signals afterwards; a broken rule fails the running
//! test function. Make one right after the model, in the test function or fixture that owns it.
class ModelTester {
public:
    explicit ModelTester(QAbstractItemModel &model);

private:
    QAbstractItemModelTester m_tester;
};

} // namespace Kestrio::Testing
