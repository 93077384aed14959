#pragma once

namespace Kestrio {

//! Sets one field of a form model and announces it, and also whether the form can be sent when
//! that changed with it. Nothing happens when the value is the one held.
template<typename Model, typename Value>
void setFormField(Model &model, Value &field, const Value &value, void (Model::*changed)())
{
    if (field == value)
        return;
    const bool could = model.canSubmit();
    field = value;
    (model.*changed)();
    if (could != model.canSubmit())
        emit model.canSubmitChanged();
}

} // namespace Kestrio
