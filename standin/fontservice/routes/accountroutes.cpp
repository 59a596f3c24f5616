#include "fontservice/routes/routes.h"

namespace fontservice {

void addAccountRoutes(Service &service)
{
    service.route("GET", "/account/list", Access::Anyone, [](const Request &) {
        QJsonArray accounts;
        for (const Account &account : Accounts::all())
            accounts << QJsonObject{{"id", account.id}, {"name", account.name}};
        return Reply::ok(accounts);
    });

    service.route("POST", "/account/signin", Access::Anyone, [&service](const Request &request) {
        for (const Account &account : Accounts::all()) {
            if (account.id != request.param("id"))
                continue;
            const QString token = service.accounts().signIn(account.id);
            return Reply::ok(QJsonObject{{"id", account.id}, {"name", account.name}, {"token", token}});
        }
        return Reply::error(403, "no such account");
    });

    service.route("POST", "/account/signout", Access::SignedIn, [&service](const Request &request) {
        service.accounts().signOut(request.token());
        return Reply::ok();
    });
}

} // namespace fontservice
