#include "engine/Engine.h"
#include "services/publishing/PublishingServices.h"

/// Lets a bound event leave a crash breadcrumb.
class AddBreadcrumb final : public Component {
public:
    static void Describe(Schema<AddBreadcrumb>& schema) { schema.Method("SendBreadcrumb", &Breadcrumb); }
};

REGISTER_TYPE(AddBreadcrumb);
