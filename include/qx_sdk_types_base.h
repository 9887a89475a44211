/*
 * qx_sdk_ipc: the leaf types that many other structures contain (points, shapes,
 * addresses, time sections, calendar times), the login record and the capability
 * answer.
 *
 * Every structure here is also a type of the camera's private schema: its fields are
 * declared in the order in which they travel, and the schema bindings are generated
 * from these declarations at build time. Text fields are fixed CHAR arrays that
 * travel whole, terminator and trailing bytes included.
 */
#ifndef QX_SDK_TYPES_BASE_H
#define QX_SDK_TYPES_BASE_H

#include "qx_sdk_ipc_defs.h"

/* A point; unit and origin are the device's. */
typedef struct QUVO_QX_POINT_S
{
    ULONG ulX;
    ULONG ulY;
} QUVO_QX_POINT_S;

/* A line segment from a head point to a tail point. */
typedef struct QUVO_QX_LINE_S
{
    QUVO_QX_POINT_S stHead;
    QUVO_QX_POINT_S stTail;
} QUVO_QX_LINE_S;

/* An axis-parallel rectangle given by two opposite corners. */
typedef struct QUVO_QX_RECTANGLE_S
{
    QUVO_QX_POINT_S stTopLeft;
    QUVO_QX_POINT_S stBotRight;
} QUVO_QX_RECTANGLE_S;

/* A four-cornered area, corners row by row (not in circular order). */
typedef struct QUVO_QX_QUADRANGLE_S
{
    QUVO_QX_POINT_S stTopLeft;
    QUVO_QX_POINT_S stTopRight;
    QUVO_QX_POINT_S stBotLeft;
    QUVO_QX_POINT_S stBotRight;
} QUVO_QX_QUADRANGLE_S;

/* A polygon of at most 12 points, of which the first ulNum are meant. */
typedef struct QUVO_QX_POLYGON_S
{
    ULONG ulNum;
    QUVO_QX_POINT_S astPoint[12];
} QUVO_QX_POLYGON_S;

/* A network endpoint. */
typedef struct QUVO_QX_ADDR_S
{
    CHAR szIPAddr[64];
    USHORT usPort;
    USHORT usReserve;
} QUVO_QX_ADDR_S;

/* A time section given by its start and end as the device's text. */
typedef struct QUVO_QX_TIME_SECTION_S
{
    CHAR szStartTime[12];
    CHAR szEndTime[12];
} QUVO_QX_TIME_SECTION_S;

/* A calendar date and time of day; the day of the week stands after the seconds. */
typedef struct QUVO_QX_TIME_S
{
    USHORT usYear;
    USHORT usMonth;
    USHORT usMonthDay;
    USHORT usHour;
    USHORT usMinute;
    USHORT usSecond;
    USHORT usWeekday;
    USHORT usMilliseconds;
} QUVO_QX_TIME_S;

/* The login record: the argument of QX_SDK_Login. On success szUserID holds the
 * session's user ID and usServerPort the port used (81 when 0 was given). */
typedef struct QX_SDK_USER_LOGIN_INFO_S
{
    CHAR szUserName[64];
    CHAR szPassword[64];
    CHAR szUserID[48];
    CHAR szServerIP[64];
    USHORT usServerPort;
} QX_SDK_USER_LOGIN_INFO_S;

/* The device's answer to a capability query: the stated length and the text. */
typedef struct QX_SDK_GET_DATA_S
{
    ULONG ulDataLen;
    char *pcData;
} QX_SDK_GET_DATA_S;

#endif
