#pragma once
// The web API on the HTTP service: the version endpoint, the account endpoints ("login",
// "token", "cadastro", "alterarsenha"; "loginfb" and "cadastrofb" refuse until a social login
// exists) and the pages of the e-mailed links. Account work waits on hashes and the database, so
// those routes run on the service's blocking threads. A body that is not JSON is a 400; JSON of
// the wrong shape is a refusal in the endpoint's own record. A store failure is logged and
// answered as a refusal; nothing half-done is kept (the store's operations are transactions).

#include "server/accounts/AccountService.h"
#include "server/http/HttpRouter.h"
#include "server/web/PublicAddress.h"

namespace Tavo::Ludara::Server {

class WebApi {
public:
    WebApi(AccountService& accounts, PublicAddresses addresses)
        : accounts_(accounts), addresses_(std::move(addresses)) {}

    // The routes refer to this object, which must outlive the service.
    void Mount(HttpRouter& router);

private:
    HttpAnswer Version(const IncomingRequest& request) const;
    HttpAnswer Login(const IncomingRequest& request);
    HttpAnswer TokenLogin(const IncomingRequest& request);
    HttpAnswer SignUp(const IncomingRequest& request);
    HttpAnswer PasswordChange(const IncomingRequest& request);
    HttpAnswer ActivationLink(const IncomingRequest& request);
    HttpAnswer PasswordLink(const IncomingRequest& request);
    HttpAnswer PasswordForm(const IncomingRequest& request);

    AccountService& accounts_;
    PublicAddresses addresses_;
};

} // namespace Tavo::Ludara::Server
