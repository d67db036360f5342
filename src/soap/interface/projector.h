// Storage, schedule, projector, automation and input records of the sms_1
// service and the request and response elements of their operations. Read by
// soapcpp2 only (imported by sms.h).

// TODO declare the storage, schedule, projector, automation and input records
// and messages here.
