/* Sensor hub and traffic parameters: the structures their exports take and one invoker
 * per export. */
#include "config_harness.h"

// Maps sensor hub and traffic structures to sample fields and ties their exports to
// sensorhub.cases. The port statistics sample takes different fields from entries 0 and 1, so both
// the first entry and the step to the second are covered. In the port structure ulPortId is an
// input as well as a result, which is why it has fixed values, 3 and 503, and the sensor count
// beside it uses 2 and 1. Port statistics and sensor status have a Get only, the sensor type a Set
// only.
QX_API_TYPE(QUVO_QX_PORTS_STAT_S, QX_API_F(QUVO_QX_PORTS_STAT_S, astPortTypeInfo[0].ulPortId),
            QX_API_F(QUVO_QX_PORTS_STAT_S, astPortTypeInfo[1].ulWorkType))
/* The Get asks for the port the caller names: 3. */
QX_API_TYPE(QUVO_QX_IS_PORT_INFO_S, QX_API_FV(QUVO_QX_IS_PORT_INFO_S, stPortTypeInfo.ulPortId, 3, 503),
            QX_API_F(QUVO_QX_IS_PORT_INFO_S, stPortTypeInfo.ulType), QX_API_FV(QUVO_QX_IS_PORT_INFO_S, stISInfo.ulNum, 2, 1))
QX_API_TYPE(QUVO_QX_IS_PORT_TYPE_S, QX_API_F(QUVO_QX_IS_PORT_TYPE_S, ulState), QX_API_F(QUVO_QX_IS_PORT_TYPE_S, ulWorkType))
QX_API_TYPE(QUVO_QX_IS_OSD_ALL_CFG_S, QX_API_F(QUVO_QX_IS_OSD_ALL_CFG_S, astSensorInfo[0].bStatus))
QX_API_TYPE(QUVO_QX_IS_CFG_EX_S, QX_API_F(QUVO_QX_IS_CFG_EX_S, ulRFIDAttenuation))
QX_API_TYPE(QUVO_QX_TRAFFIC_PARAM_CFG_S, QX_API_F(QUVO_QX_TRAFFIC_PARAM_CFG_S, ulTrParamTime),
            QX_API_F(QUVO_QX_TRAFFIC_PARAM_CFG_S, bVehQueueLenEnable))
QX_API_TYPE(QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S, QX_API_F(QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S, ulEnableTrPara))

QX_API_FAMILY(sensorhub, "sensorhub.cases", QX_API_INVOKER(QX_SDK_GetIsPortsStat), QX_API_INVOKER(QX_SDK_GetIsPortCfg),
              QX_API_INVOKER(QX_SDK_SetIsPortCfg), QX_API_INVOKER(QX_SDK_SetIsTypeCfg),
              QX_API_INVOKER(QX_SDK_GetIsStatus), QX_API_INVOKER(QX_SDK_GetIsCfgEx), QX_API_INVOKER(QX_SDK_SetICfgEx),
              QX_API_INVOKER(QX_SDK_GetTrafficParaCfg), QX_API_INVOKER(QX_SDK_SetTrafficParaCfg),
              QX_API_INVOKER(QX_SDK_GetTrParaServerCfg), QX_API_INVOKER(QX_SDK_SetTrParaServerCfg));
