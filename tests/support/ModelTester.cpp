/*
 * Starts Qt's model checks, reporting broken rules through QtTest.
 */
#include "ModelTester.h"

namespace Kestrio::Testing {

ModelTester::ModelTester(QAbstractItemModel &model)
    : m_tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
{
}

} // namespace Kestrio::Testing
